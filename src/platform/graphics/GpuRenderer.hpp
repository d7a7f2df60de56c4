#pragma once

#include "platform/graphics/Renderer.hpp"

struct SDL_Window;

namespace vombu::platform {

// None if the window cannot be drawn by a graphics processor.
std::unique_ptr<Renderer> makeGpuRenderer(SDL_Window* window, Size screen, const Font& font);

}  // namespace vombu::platform
