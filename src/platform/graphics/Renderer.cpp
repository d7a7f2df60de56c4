#include "platform/graphics/Renderer.hpp"

#include <utility>

namespace vombu::platform {

bool Renderer::draw(Stage& stage) {
    DisplayList list = displayListOf(stage.root(), screen);
    const std::vector<Rect> changed = std::exchange(valid, true)
                                          ? changedAreas(shown, list)
                                          : std::vector{Rect{0, 0, screen.width, screen.height}};
    shown = std::move(list);

    if (!changed.empty()) bitmaps.prepare(shown);
    for (const auto& file : stage.takeLoadedFiles()) bitmaps.prefetch(*file);
    if (!changed.empty()) redraw(shown, changed);
    return !changed.empty();
}

std::optional<Colour> Renderer::colourOf(const DrawItem& item) {
    const auto* fill = std::get_if<Colour>(&item.source);
    return fill && !item.tint ? *fill : item.tint;
}

}  // namespace vombu::platform
