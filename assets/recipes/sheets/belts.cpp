/*
 * Draws the things of the belt games two by two and hands them to the studio as one sheet.
 * Standing pairs fill the upper rows, five to a row, and lying pairs the rows below, three to a
 * row. Both loops go through pairOnLine, which builds a pair around its own middle and then puts
 * it in its place.
 */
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
    const auto pairOnLine = [&](const std::string& name, Art (*first)(int), const Rect& firstBox,
                                Art (*second)(int), const Rect& secondBox, int number, Point at) {
        const double total = firstBox.width + pairGap + secondBox.width;
        const Art pair;
        pair.add(rectangle({-total / 2 - 10, 0, total + 20, 3}, line));
        // The boxes are lined up, not the origins: the first begins at -total / 2 and the second
        // ends at total / 2, which leaves pairGap between them.
        pair.add(first(number)).at(-total / 2 - firstBox.x, 0);
        pair.add(second(number)).at(total / 2 - secondBox.right(), 0);
        sheet.add(name + std::to_string(number), pair).at(at);
    };

    constexpr int standingPerRow = 5, lyingPerRow = 3;
    constexpr double standingRow = 250, lyingRow = 150;
    // Whole-number division, rounded up: 12 pairs give 16 / 5 = 3 rows.
    const double standingRows = (pairs + standingPerRow - 1) / standingPerRow;
    const double height = 2 * margin + standingRows * standingRow +
                          (pairs + lyingPerRow - 1) / lyingPerRow * lyingRow;
    sheet.add(rectangle({0, 0, width, height}, ground));
    for (int pair = 1; pair <= pairs; ++pair) {
        // Pairs count from 1, so one is taken off first: pair 6 falls in column 0 of row 1, with
        // its line at x = 196, y = 540.
        const int column = (pair - 1) % standingPerRow, row = (pair - 1) / standingPerRow;
        pairOnLine("standing", tallThing, tallBox, shortThing, shortBox, pair,
                   {(column + 0.5) * width / standingPerRow, margin + (row + 1) * standingRow});
    }
    const double lyingTop = margin + standingRows * standingRow;
    for (int pair = 1; pair <= pairs; ++pair) {
        const int column = (pair - 1) % lyingPerRow, row = (pair - 1) / lyingPerRow;
        pairOnLine("lying", longThing, longBox, shortLyingThing, shortLyingBox, pair,
                   {(column + 0.5) * width / lyingPerRow, lyingTop + (row + 1) * lyingRow});
    }
    studio.sheet("belt-things", sheet.box({0, 0, width, height}));
}

}  // namespace vombu::art::recipes
