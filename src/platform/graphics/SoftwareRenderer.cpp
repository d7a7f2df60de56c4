#include "platform/graphics/SoftwareRenderer.hpp"

#include <algorithm>

#include "platform/graphics/Compositing.hpp"

namespace vombu::platform {
namespace {

// Beyond this many pieces, one rectangle around them all is cheaper.
constexpr std::size_t maxPieces = 96;

struct Layer {
    Rect bounds;
    std::shared_ptr<const Bitmap> bitmap;
    Paint paint;

    bool hides(const Rect& area) const {
        const auto solid = paint.solidArea();
        return solid && solid->intersected(bounds).intersected(area) == area;
    }
};

std::vector<Rect> piecesOf(const std::vector<Rect>& changed) {
    std::vector<Rect> pieces = withoutOverlaps(changed);
    if (pieces.size() <= maxPieces) return pieces;
    Rect all;
    for (const Rect& piece : pieces) all = all.united(piece);
    return {all};
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(Size screen, const Font& font, Presenter present)
    : Renderer(screen, font), canvas(screen.width, screen.height), present(std::move(present)) {
    canvas.opaque = true;
}

void SoftwareRenderer::redraw(const DisplayList& list, const std::vector<Rect>& changed) {
    std::vector<Layer> layers{{canvas.rect(), nullptr, {.colour = background}}};
    for (const DrawItem& item : list) {
        if (item.bounds.empty()) continue;
        auto bitmap = bitmaps.bitmapFor(item);
        if (!bitmap && !std::holds_alternative<Colour>(item.source)) continue;
        Paint look{bitmap.get(), item.toScreen, colourOf(item), item.alpha};
        if (bitmap) look.toTarget = placeOf(*bitmap, item);
        layers.push_back({item.bounds, std::move(bitmap), look});
    }

    const std::vector<Rect> pieces = piecesOf(changed);
    for (const Rect& piece : pieces) {
        auto layer = std::prev(layers.end());
        while (layer != layers.begin() && !layer->hides(piece)) --layer;
        for (; layer != layers.end(); ++layer) {
            const Rect area = layer->bounds.intersected(piece);
            if (!area.empty()) paint(canvas, area, layer->paint);
        }
    }
    if (present) present(canvas, pieces);
}

}  // namespace vombu::platform
