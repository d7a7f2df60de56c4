#include "platform/graphics/Renderer.hpp"

#include <algorithm>
#include <utility>

namespace vombu::platform {

bool Renderer::draw(Stage& stage) {
    if (upToDate(stage)) return false;
    DisplayList list = displayListOf(stage.root(), screen, std::move(spare));
    shownRevision = stage.revision();
    const std::vector<Rect> changed = std::exchange(valid, true)
                                          ? changedAreas(shown, list)
                                          : std::vector{Rect{0, 0, screen.width, screen.height}};
    spare = std::exchange(shown, std::move(list));
    spare.clear();

    if (!changed.empty()) bitmaps.prepare(shown);
    // A game may show any of its pictures at any moment; a page shows them as they scroll by.
    const auto loaded = stage.takeLoadedFiles();
    if (!loaded.empty() && std::ranges::none_of(shown, &DrawItem::scrolls)) {
        for (const auto& file : loaded) bitmaps.prefetch(*file);
    }
    if (!changed.empty()) redraw(shown, changed);
    return !changed.empty();
}

std::optional<Colour> Renderer::colourOf(const DrawItem& item) {
    const auto* fill = std::get_if<Colour>(&item.source);
    return fill && !item.tint ? *fill : item.tint;
}

}  // namespace vombu::platform
