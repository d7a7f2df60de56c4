#pragma once

#include "platform/graphics/Compositing.hpp"
#include "platform/graphics/Renderer.hpp"

namespace vombu::platform {

// Draws with the processor alone, and only the regions that changed. A large change is shared
// among the cores in strips.
class SoftwareRenderer final : public Renderer {
public:
    struct Output {
        // It still holds the last frame, unless the renderer has been invalidated.
        std::function<Canvas()> canvas;
        std::function<void(const std::vector<Rect>& changed)> present;  // may be empty
    };

    SoftwareRenderer(Size screen, const Font& font, Output output)
        : Renderer(screen, font), output(std::move(output)) {}

private:
    void redraw(const DisplayList& list, const std::vector<Rect>& changed) override;

    Output output;
    Workers painters;
};

}  // namespace vombu::platform
