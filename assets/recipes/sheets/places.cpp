#include <cstdlib>

#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"
#include "kit/Places.hpp"
#include "kit/Scenery.hpp"

namespace vombu::art::recipes {
namespace {

// The glasshouse with its basket swinging, a goldfish in the basin and light drifting down.
Art butterflyHouse() {
    const places::Scene scene("butterfly-house");
    scene.add(looping(scene.part("basket"), 240, sway, 4));
    scene.add(places::wandering(scene.part("fish"), 600, {90, 3})).at(640, 208);
    places::addDrifters(scene, scene.part("mote"), {60, 160},
                        {{-560, -200}, {-300, -250}, {520, -220}, {660, -120}}, 360);
    return scene.art();
}

}  // namespace

// "place-NAME" is one place in motion; "places" is the still pictures of them all.
void places(Studio& studio) {
    constexpr int columns = 2;
    constexpr double scale = 0.5;
    constexpr Point cell{backdropBox.width * scale + 8, backdropBox.height * scale + 8};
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
        {"butterfly-house", butterflyHouse()},
    };

    const Art sheet;
    for (int index = 0; const auto& [name, place] : shown) {
        const auto [row, column] = std::div(index++, columns);
        sheet.add(places::still(name)).at(column * cell.x, row * cell.y).scaled(scale);
        studio.sheet("place-" + name, place);
    }
    studio.sheet("places", sheet);
}

}  // namespace vombu::art::recipes
