#include "kit/Thumbnail.hpp"

#include <cstdlib>
#include <numeric>

#include "kit/Interface.hpp"

namespace vombu::art {
namespace {

// In the units of the frame's drawing.
constexpr Rect tileBox{-100, 0, 200, 246};
constexpr Rect windowBox{-89, 11, 178, 178};

// The menu gives a tile 0.15 of the screen's width: this much on a 16:9 screen, and on the widest
// one this factor more.
constexpr double tileWidth = 0.15 * screenHeight * 16 / 9;
constexpr double widestScreenFactor = 20.0 / 16;

// Breaks it at the space nearest its middle.
std::string onTwoLines(std::string title) {
    const auto offCentre = [&](std::size_t at) { return std::abs(2.0 * at + 1 - title.size()); };
    std::size_t best = title.find(' ');
    for (std::size_t at = best; at != std::string::npos; at = title.find(' ', at + 1)) {
        if (offCentre(at) < offCentre(best)) best = at;
    }
    if (best != std::string::npos) title[best] = '\n';
    return title;
}

Art caption(const std::string& title) {
    constexpr std::size_t longestLine = 20;  // letters
    const std::string text = title.size() > longestLine ? onTwoLines(title) : title;
    return textField(text, {22, ink}, {-80, 193, 160, 38});
}

}  // namespace

Thumbnail thumbnail(const std::string& title, const Art& picture, const Hue& frame) {
    const Art window;
    window.add(still(picture)).at(windowBox.centre()).scaled(windowBox.width / screenHeight);

    const Art tile(2);
    tile.add(window.flattened(windowBox));
    tile.add(drawing("interface/thumbnail-frame", frame));
    tile.add(caption(title));
    tile.add(roundButton(Icon::download)).at(70, 30).height(62).on(2);

    const Art clip;
    clip.add("btn", tile.box(tileBox).startsStopped())
        .width(tileWidth)
        .sharpness(widestScreenFactor)
        .onePiece();
    return {title, clip};
}

Thumbnail thumbnail(const std::string& title, const Art& picture) {
    const std::size_t letters = std::accumulate(title.begin(), title.end(), std::size_t{0});
    return thumbnail(title, picture, hueNumber(letters));
}

}  // namespace vombu::art
