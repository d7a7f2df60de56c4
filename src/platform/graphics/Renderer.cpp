/*
 * Decides what has to be drawn again. A new display list is compared with the shown one, and a
 * subclass redraws the difference. The two lists swap roles at each draw, so their memory is
 * reused.
 */
#include "platform/graphics/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vombu::platform {

bool Renderer::draw(Stage& stage) {
    if (upToDate(stage)) return false;
    DisplayList list = displayListOf(stage.root(), screen, std::move(spare));
    shownRevision = stage.revision();
    // After invalidate() the old list says nothing about the screen, so all of it counts as
    // changed.
    const std::vector<Rect> changed = std::exchange(valid, true)
                                          ? changedAreas(shown, list)
                                          : std::vector{Rect{0, 0, screen.width, screen.height}};
    spare = std::exchange(shown, std::move(list));
    spare.clear();

    // Runs even if nothing changed, since the loaded files are handed over here, and before
    // redraw(), which asks for the bitmaps.
    bitmaps.prepare(shown, stage.takeLoadedFiles());
    if (!changed.empty()) redraw(shown, changed);
    return !changed.empty();
}

// A tint wins over a fill's own colour.
std::optional<Colour> Renderer::colourOf(const DrawItem& item) {
    const auto* fill = std::get_if<Colour>(&item.source);
    return fill && !item.tint ? *fill : item.tint;
}

Matrix Renderer::placeOf(const Bitmap& bitmap, const DrawItem& item) {
    const Matrix exact = item.toScreen * Matrix::between(bitmap.rect(), item.area);
    const bool upright = exact.b == 0 && exact.c == 0 && exact.a > 0 && exact.d > 0;
    if (!item.scrolls || !upright) return exact;

    // A page's pictures are decoded at the very size they are shown, and would only be blurred by
    // being laid between pixels.
    const Rect place = exact(bitmap.rect()).rounded();
    const Size spare{bitmap.width - place.width, bitmap.height - place.height};
    const bool fits = std::max(std::abs(spare.width), std::abs(spare.height)) <= 1;
    // An opaque bitmap 99 pixels wide in a place of 100 would leave a column bare, so it is
    // stretched instead. One of 101 may overlap by a pixel.
    const bool leavesSeam = bitmap.opaque && std::min(spare.width, spare.height) < 0;
    return fits && !leavesSeam ? Matrix::translation({place.x, place.y}) : exact;
}

}  // namespace vombu::platform
