/*
 * Gives the studio a sheet for each place and one more that shows them together. A single table of
 * names and art drives both, so a new place needs only a new entry. The combined sheet is filled
 * during the loop and handed over after it.
 */
#include <cstdlib>

#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"

namespace vombu::art::recipes {
// "place-NAME" is one place in motion; "places" is the still pictures of them all.
void places(Studio& studio) {
    constexpr int columns = 2;
    constexpr double scale = 0.5;
    constexpr Point cell{backdropBox.width * scale + 8, backdropBox.height * scale + 8};
    // Inside this function places:: still means the namespace, as a name before :: is looked up
    // without regard to functions. The names are strings, not char pointers, so that they can be
    // joined to "place-" below.
    const std::pair<std::string, Art> shown[] = {
        {"garden", places::garden()},
        {"snow", places::snow()},
        {"castle", places::castle()},
        {"beach", places::beach()},
        {"funfair", places::funfair()},
        {"space", places::space()},
        {"reef", places::reef()},
        {"jungle", places::jungle()},
        {"treetop", places::treetop()},
        {"bathroom", places::bathroom()},
        {"party", places::party()},
        {"kitchen", places::kitchen()},
        {"park", places::park()},
        {"rooftops", places::rooftops()},
        {"henhouse", places::henhouse()},
        {"festival", places::festival()},
        {"playground", places::playground()},
        {"pasture", places::pasture()},
        {"picnic", places::picnic()},
        {"observatory", places::observatory()},
        {"sweetshop", places::sweetshop()},
        {"toy-factory", places::toyFactory()},
        {"craft-room", places::craftRoom()},
        {"shape-factory", places::shapeFactory()},
        {"paint-factory", places::paintFactory()},
        {"riverbank", places::riverbank()},
        {"butterfly-house", places::butterflyHouse()},
        {"topiary-garden", places::topiaryGarden()},
    };

    const Art sheet;
    for (int index = 0; const auto& [name, place] : shown) {
        // Entry 5 gives 5 / 2 = 2 with 1 left over: row 2, column 1. The binding goes by position,
        // so it counts on div_t holding quot before rem.
        const auto [row, column] = std::div(index++, columns);
        // The still is fetched by name, not taken from place, so each name in the table must be
        // one that places::still knows.
        sheet.add(places::still(name)).at(column * cell.x, row * cell.y).scaled(scale);
        studio.sheet("place-" + name, place);
    }
    studio.sheet("places", sheet);
}

}  // namespace vombu::art::recipes
