#pragma once

#include <SDL_rect.h>

#include "runtime/Geometry.hpp"

namespace vombu::platform {

// For an area of whole pixels.
inline SDL_Rect sdlRectOf(const Rect& area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

}  // namespace vombu::platform
