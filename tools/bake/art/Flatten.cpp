/*
 * Replaces a masked symbol by a still picture of itself. A copy of the clip file is shown on an
 * offscreen stage, scaled so that the mask's window fills it, and the bitmap becomes the symbol's
 * content. Only then are symbols that nothing places any more emptied, since the picture needs
 * them.
 */
#include "bake/art/Flatten.hpp"

#include <cmath>
#include <mutex>

#include "bake/art/Painter.hpp"
#include "offscreen/Offscreen.hpp"

namespace vombu::bake {
namespace {

// Takes the file by value, since it cuts the symbol list short. Without a mask, value() throws.
Picture photograph(ClipFile file, std::size_t symbol, double pixelsPerUnit) {
    const Rect window = file.symbols[symbol].mask.value();
    const Size size{std::ceil(window.width * pixelsPerUnit),
                    std::ceil(window.height * pixelsPerUnit)};
    file.symbols.resize(symbol + 1);  // which makes it the root

    // Clips are baked side by side, but the font library is for one thread at a time.
    static std::mutex fontLibrary;
    const std::lock_guard lock(fontLibrary);
    offscreen::Offscreen screen({.size = size, .font = VOMBU_FONT});
    const Clip scene = screen.stage().instantiate(std::make_shared<ClipFile>(std::move(file)));
    // A window of {-50, -20, 100, 40} at 2 pixels per unit gives a screen of 200 by 80, a scale of
    // 2 and a position of (100, 40).
    const Matrix toScreen = Matrix::between(window, {0, 0, size.width, size.height});
    scene.setScale(toScreen.a, toScreen.d);
    scene.setPosition({toScreen.tx, toScreen.ty});
    screen.stage().root().addChild(scene);

    const platform::Bitmap& drawn = screen.picture();
    return opaquePicture(drawn.width, drawn.height, drawn.pixels, window);
}

// They keep their places, so that no index changes.
void emptyUnusedSymbols(ClipFile& file) {
    std::vector<bool> used(file.symbols.size());
    used.back() = true;
    // Downwards, so that a symbol's users are settled before it is; this relies on placements
    // pointing to lower indices. An emptied symbol marks no children, so they can go too.
    for (std::size_t index = file.symbols.size(); index-- > 0;) {
        Symbol& symbol = file.symbols[index];
        if (!used[index] && symbol.libraryName.empty()) symbol = {};
        for (const Placement& child : symbol.placements) used[child.symbol] = true;
    }
}

}  // namespace

void flatten(ClipFile& file, std::size_t symbol, double pixelsPerUnit) {
    const auto picture = std::make_shared<const Picture>(photograph(file, symbol, pixelsPerUnit));
    file.symbols[symbol] = {.libraryName = file.symbols[symbol].libraryName, .content = picture};
    emptyUnusedSymbols(file);
}

}  // namespace vombu::bake
