#include "bake/studio/Studio.hpp"
#include "kit/games/Walk.hpp"

namespace vombu::art::recipes {

// "walk-NAME" is a walk's far layer behind its tiles, laid end to end where the game joins them,
// with the first tile once more after the third.
void walks(Studio& studio) {
    constexpr double scale = 0.5;
    const double width = walk::tileBox.width;
    // Where each game starts the second and third tiles, and how far after the start of the third
    // it puts the first when it has come round again.
    struct Joins {
        std::string name;
        double second, third, wrapped;
    };
    const Joins walks[] = {
        {"spring-wood", 0.998 * width, 1.989 * width, 0.99 * width},
        {"orchard", 0.99 * width, 1.95 * width, width - 2},
        {"christmas-eve", width - 2, 2 * width - 4, width - 2},
        {"seaside", width - 2, 2 * width - 4, width - 2},
    };

    for (const auto& [name, second, third, wrapped] : walks) {
        const double starts[] = {0, second, third, third + wrapped};
        const double length = starts[3] + width;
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
