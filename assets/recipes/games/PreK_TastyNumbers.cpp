#include <algorithm>

#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/games/PuzzleFeed.hpp"

namespace vombu::art::recipes {
namespace {

// The slot that shows each number, 1 onwards: the game plays the first ten, so the other slots
// stay empty.
constexpr int slotOf[] = {15, 5, 16, 6, 17, 10, 18, 11, 12, 7};
constexpr int slotCount = 20, slotsEachMonster = 5;

constexpr Hue numeralHues[] = {red, orange, yellow, green, blue, purple, pink, teal, red, blue};

// The number a slot shows, or 0 for one that is never played.
int numberIn(int slot) {
    const auto* found = std::ranges::find(slotOf, slot);
    return found == std::end(slotOf) ? 0 : static_cast<int>(found - std::begin(slotOf)) + 1;
}

const Hue& hueOf(int number) {
    return numeralHues[number - 1];
}

// The puzzle is 0.6 of the screen high and stands on its foot, so the rug's middle is 64 below
// the puzzle's.
constexpr Rect puzzleBox{-420, -192, 840, 384};
constexpr Point figureAt{0, 62};
constexpr double pieceScale = 0.72;
// Across from where they belong, two on each side of the plate.
constexpr Point homes[] = {{-225, 10}, {225, 10}, {-320, 122}, {320, 122}};

Art numbers() {
    const Art puzzle = Art().box(puzzleBox);
    for (int slot = 0; slot < slotCount; ++slot) {
        const int number = numberIn(slot);
        if (number == 0) {
            puzzlefeed::addEmptySlot(puzzle, slot);
            continue;
        }
        puzzlefeed::addSlot(puzzle, slot,
                            {.pieces = jigsaw::inFour(number),
                             .homes = {std::begin(homes), std::end(homes)},
                             .at = figureAt,
                             .scale = pieceScale,
                             .figure = jigsaw::whole(number, hueOf(number)),
                             .plate = hueOf(number)});
    }
    return puzzle;
}

// Each monster stands behind the long grass of the bank, clear of the rug.
constexpr Point monsterFoot{0, -22};
constexpr double monsterSize = 240;
constexpr Species species[] = {Species::pip, Species::lulu, Species::vombu, Species::momo};

Art monsters() {
    const Art all = Art().box(backdropBox);
    all.add("Monster0", puzzlefeed::absentMonster(slotsEachMonster));
    for (int index = 1; index < 4; ++index) {
        std::vector<puzzlefeed::Meal> meals;
        for (int look = 0; look < slotsEachMonster; ++look) {
            const int number = numberIn(index * slotsEachMonster + look);
            meals.push_back(number == 0 ? puzzlefeed::Meal{Art(), yellow}
                                        : puzzlefeed::Meal{jigsaw::whole(number, hueOf(number)),
                                                           hueOf(number)});
        }
        const Species kind = species[index];
        all.add("Monster" + std::to_string(index),
                puzzlefeed::monster(kind, art::hueOf(kind), meals, monsterSize))
            .at(monsterFoot);
    }
    all.add(drawing("games/puzzlefeed/parts#hedge", green))
        .at(monsterFoot + Point{0, 6})
        .decoration();
    return all;
}

Art portrait() {
    const Art picture;
    picture.add(places::still("riverbank"));
    picture.add(puzzlefeed::table(blue)).at(0, 230).scaled(1.1);
    picture.add(still(monster(Species::momo, Act::openMouth))).at(-130, 170).height(300);
    const std::vector<jigsaw::Piece> pieces = jigsaw::inFour(3);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto& [solid, hollow, place] = pieces[index];
        const Point lift = index == 3 ? Point{60, 40} : Point{};
        picture.add(solid).at(Point{150 + place.x, 10 + place.y} + lift).scaled(0.85);
    }
    return picture;
}

}  // namespace

// On a riverbank picnic, the child pieces the numbers 1 to 10 together on a plate, and feeds each
// to a hungry monster that pops up out of the long grass.
void PreK_TastyNumbers(Studio& studio) {
    studio.game({.name = "PreK_TastyNumbers",
                 .clip = puzzlefeed::gameClip(places::riverbank(), puzzlefeed::table(blue),
                                              monsters(), "Numbers", numbers()),
                 .thumbnail = thumbnail("Tasty Numbers", portrait(), orange),
                 .sounds = {"Bg1", "complete the puzzle_Zarrow"}});
}

}  // namespace vombu::art::recipes
