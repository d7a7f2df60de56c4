#include "bake/studio/Studio.hpp"
#include "kit/games/Walk.hpp"

namespace vombu::art::recipes {

// "walk-NAME" is a walk's far layer behind its tiles, laid end to end where the game joins them,
// with the first tile once more after the third.
void walks(Studio& studio) {
    constexpr double scale = 0.5;
    // Where the game starts the second and third tiles, in widths of a tile, and the share of its
    // predecessor's width at which it puts a tile that has come round again.
    constexpr double second = 0.998, third = 1.989, wrapped = 0.99;
    const double width = walk::tileBox.width;
    const double starts[] = {0, second * width, third * width, (third + wrapped) * width};
    const double length = starts[3] + width;

    for (const std::string name : {"spring-wood"}) {
        const walk::Scenery scenery = walk::scenery(name);
        const Art strip;
        // Each far layer shows two widths of the view, the second to the right of its box.
        for (double left = 0; left < length; left += 2 * backdropBox.width) {
            strip.add(scenery.far).at(left - backdropBox.x, -backdropBox.y);
        }
        for (std::size_t index = 0; index < std::size(starts); ++index) {
            strip.add(scenery.tiles[index % scenery.tiles.size()]).at(starts[index], 0);
        }
        const Art sheet;
        sheet.add(strip).scaled(scale);
        studio.sheet("walk-" + name, sheet);
    }
}

}  // namespace vombu::art::recipes
