#pragma once

#include "platform/graphics/Renderer.hpp"

namespace vombu::platform {

// Draws with the processor alone, and only the regions that changed.
class SoftwareRenderer final : public Renderer {
public:
    using Presenter = std::function<void(const Bitmap& frame, const std::vector<Rect>& changed)>;

    SoftwareRenderer(Size screen, const Font& font, Presenter present = {});

    const Bitmap& frame() const { return canvas; }

private:
    void redraw(const DisplayList& list, const std::vector<Rect>& changed) override;

    Bitmap canvas;
    Presenter present;
};

}  // namespace vombu::platform
