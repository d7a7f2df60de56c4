/*
 * Repaints the changed areas on the processor. The calling thread first turns the display list
 * into layers, from the background up, and cuts the changes into pieces that do not overlap. Then
 * the threads paint the pieces strip by strip. They need no lock, as they only read the layers and
 * no two of them write the same pixel.
 */
#include "platform/graphics/SoftwareRenderer.hpp"

#include <cmath>

namespace vombu::platform {
namespace {

// Beyond this many pieces, one rectangle around them all is cheaper.
constexpr std::size_t maxPieces = 96;
// Pixels: less work than this is not worth waking a thread for.
constexpr double stripArea = 100'000;

// `paint` holds a bare pointer to the bitmap, and the shared one beside it keeps the pixels alive
// until the painting is done.
struct Layer {
    Rect bounds;
    std::shared_ptr<const Bitmap> bitmap;
    Paint paint;

    bool hides(const Rect& area) const {
        const auto solid = paint.solidArea();
        return solid && solid->intersected(bounds).intersected(area) == area;
    }
};

Rect boundsOf(const std::vector<Rect>& pieces) {
    Rect all;
    for (const Rect& piece : pieces) all = all.united(piece);
    return all;
}

// A single rectangle may take in unchanged pixels too. They are repainted from all their layers
// and come out the same.
std::vector<Rect> piecesOf(const std::vector<Rect>& changed) {
    std::vector<Rect> pieces = withoutOverlaps(changed);
    return pieces.size() <= maxPieces ? pieces : std::vector{boundsOf(pieces)};
}

// At least one: 250,000 pixels make 3 strips, and 99,999 make 1.
std::size_t stripsFor(const std::vector<Rect>& pieces) {
    double area = 0;
    for (const Rect& piece : pieces) area += piece.width * piece.height;
    return 1 + area / stripArea;
}

// One of `count` slices across the area, in whole pixels.
Rect stripOf(const Rect& area, std::size_t index, std::size_t count) {
    // A strip ends by the same sum that the next one begins with, so there are no gaps. A height
    // of 10 in 3 strips has its edges at 0, 3, 6 and 10.
    const auto edge = [&](std::size_t at) { return area.y + std::floor(area.height * at / count); };
    return {area.x, edge(index), area.width, edge(index + 1) - edge(index)};
}

// Searches from the top for a layer that hides the whole piece, and paints from there up, since
// nothing beneath would be seen. If there is none, it starts at the background, so `layers` must
// not be empty.
void paintLayers(const Canvas& canvas, const Rect& piece, const std::vector<Layer>& layers) {
    auto layer = std::prev(layers.end());
    while (layer != layers.begin() && !layer->hides(piece)) --layer;
    for (; layer != layers.end(); ++layer) {
        const Rect area = layer->bounds.intersected(piece);
        if (!area.empty()) paint(canvas, area, layer->paint);
    }
}

}  // namespace

void SoftwareRenderer::redraw(const DisplayList& list, const std::vector<Rect>& changed) {
    std::vector<Layer> layers{
        {{0, 0, screen.width, screen.height}, nullptr, {.colour = background}}};
    for (const DrawItem& item : list) {
        if (item.bounds.empty()) continue;
        auto bitmap = bitmaps.bitmapFor(item);
        if (!bitmap && !std::holds_alternative<Colour>(item.source)) continue;
        Paint look{bitmap.get(), item.toScreen, colourOf(item), item.alpha};
        if (bitmap) look.toTarget = placeOf(*bitmap, item);
        layers.push_back({item.bounds, std::move(bitmap), look});
    }

    const Canvas canvas = output.canvas();
    const std::vector<Rect> pieces = piecesOf(changed);
    const Rect all = boundsOf(pieces);
    const std::size_t strips = stripsFor(pieces);
    painters.share(strips, [&](std::size_t index) {
        const Rect strip = stripOf(all, index, strips);
        for (const Rect& piece : pieces) {
            if (piece.overlaps(strip)) paintLayers(canvas, piece.intersected(strip), layers);
        }
    });
    // share() has returned, so every strip is finished.
    if (output.present) output.present(pieces);
}

}  // namespace vombu::platform
