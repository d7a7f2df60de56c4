/*
 * Lays the monsters out in grids and gives the studio three sheets of them. A way of showing a
 * monster is a function from Species to Art, either made by doing or written out as guest, and
 * rows calls each one for the whole cast. The acts have a grid of their own, one monster to an
 * act, and both grids take their bounds from gridBox.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Monsters.hpp"

namespace vombu::art::recipes {
namespace {

constexpr Size cell{270, 260};

// The first monster has its origin at 0, 0, so the box starts half a cell to the left and 240
// above, which leaves 20 below the feet. Four columns and three rows give {-135, -240, 1080, 780}.
Rect gridBox(std::size_t columns, std::size_t rows) {
    constexpr double belowFeet = 20;
    return {-cell.width / 2, belowFeet - cell.height, cell.width * static_cast<double>(columns),
            cell.height * static_cast<double>(rows)};
}

// A row for each way of showing a monster, with the whole cast in it.
Art rows(const std::vector<std::function<Art(Species)>>& ways) {
    const Art sheet;
    for (double y = 0; const auto& way : ways) {
        for (double x = 0; const Species species : allSpecies) {
            sheet.add(way(species)).at(x, y);
            x += cell.width;
        }
        y += cell.height;
    }
    return sheet.box(gridBox(allSpecies.size(), ways.size()));
}

// The lambda copies act and outfit, so the function can outlive the Outfit that was passed in.
std::function<Art(Species)> doing(Act act, const Outfit& outfit = {}) {
    return [=](Species species) { return monster(species, act, outfit); };
}

// A still, in a hue that is not its own.
Art guest(Species species) {
    // The remainder keeps the index inside hues: with eight hues, species 6 would take hue 9 % 8 =
    // 1.
    const Hue& hue = hues.at((static_cast<std::size_t>(species) + 3) % hues.size());
    return drawing(drawingOf(species), hue, {{"mouth", "grin"}, {"right", "130"}});
}

// One act is seen best as a filmstrip:  --child cheer --film 12
Art acts() {
    const std::pair<const char*, Act> named[] = {
        {"idle", Act::idle}, {"blink", Act::blink},         {"peek", Act::peek},
        {"wave", Act::wave}, {"cheer", Act::cheer},         {"sad", Act::sad},
        {"chew", Act::chew}, {"openMouth", Act::openMouth}, {"walk", Act::walk},
        {"hold", Act::hold}, {"holdUp", Act::holdUp},       {"blow", Act::blow}};
    constexpr std::size_t columns = 4;
    const Art sheet;
    for (std::size_t index = 0; const auto& [name, act] : named) {
        const std::size_t row = index / columns;
        // The species take turns, starting again from the first if the acts outnumber them.
        sheet.add(name, monster(allSpecies.at(index % allSpecies.size()), act))
            .at(cell.width * static_cast<double>(index % columns),
                cell.height * static_cast<double>(row));
        ++index;
    }
    // Rounded up, so that a part-filled last row still gets its room: 12 acts need 3 rows, 13
    // would need 4.
    const std::size_t rowCount = (std::size(named) + columns - 1) / columns;
    return sheet.box(gridBox(columns, rowCount));
}

}  // namespace

void cast(Studio& studio) {
    const Gear hat{drawing("noto/top-hat"), 0.65, {0, -28}};
    const Gear letter{drawing("noto/envelope"), 0.72};
    const Gear star{drawing("noto/star"), 0.5, {6, -24}};
    studio.sheet("cast", rows({doing(Act::idle), doing(Act::cheer), doing(Act::sad),
                               doing(Act::openMouth)}));
    studio.sheet("cast-acts", acts());
    studio.sheet("cast-outfits", rows({doing(Act::hold, {.body = letter}),
                                       doing(Act::holdUp, {.head = hat, .rightHand = star}),
                                       doing(Act::walk), guest}));
}

}  // namespace vombu::art::recipes
