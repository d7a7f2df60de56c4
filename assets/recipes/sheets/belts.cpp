#include "bake/studio/Studio.hpp"
#include "kit/games/Belt.hpp"

namespace vombu::art::recipes {

// Every pair that the belt games sort, on a pale ground like the belt's, each pair on one line
// and at the size the game gives it.
void belts(Studio& studio) {
    using namespace belt;
    constexpr double width = 1960, margin = 40, pairGap = 30;
    constexpr Colour ground{0xf4eedf}, line{0xcfc4ad};
    const Art sheet;
    // Named, to be looked at one by one.
    const auto pairOnLine = [&](const std::string& name, const Art& first, const Art& second,
                                double firstWidth, double secondWidth, Point at) {
        const double total = firstWidth + pairGap + secondWidth;
        const Art pair;
        pair.add(rectangle({-total / 2 - 10, 0, total + 20, 3}, line));
        pair.add(first).at(-total / 2 + firstWidth / 2, 0);
        pair.add(second).at(total / 2 - secondWidth / 2, 0);
        sheet.add(name, pair).at(at);
    };

    constexpr int standingPerRow = 5, lyingPerRow = 3;
    constexpr double standingRow = 250, lyingRow = 150;
    const double standingRows = (pairs + standingPerRow - 1) / standingPerRow;
    const double height = 2 * margin + standingRows * standingRow +
                          (pairs + lyingPerRow - 1) / lyingPerRow * lyingRow;
    sheet.add(rectangle({0, 0, width, height}, ground));
    for (int pair = 1; pair <= pairs; ++pair) {
        const int column = (pair - 1) % standingPerRow, row = (pair - 1) / standingPerRow;
        pairOnLine("standing" + std::to_string(pair), tallThing(pair), shortThing(pair), 150, 150,
                   {(column + 0.5) * width / standingPerRow, margin + (row + 1) * standingRow});
    }
    const double lyingTop = margin + standingRows * standingRow;
    for (int pair = 1; pair <= pairs; ++pair) {
        const int column = (pair - 1) % lyingPerRow, row = (pair - 1) / lyingPerRow;
        pairOnLine("lying" + std::to_string(pair), longThing(pair), shortLyingThing(pair), 400, 180,
                   {(column + 0.5) * width / lyingPerRow, lyingTop + (row + 1) * lyingRow});
    }
    studio.sheet("belt-things", sheet.box({0, 0, width, height}));
}

}  // namespace vombu::art::recipes
