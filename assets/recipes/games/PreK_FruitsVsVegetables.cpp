/*
 * Describes a sorting game to the shared train kit: a landscape of its own, a purple engine
 * trimmed in yellow, and two loads to tell apart, fruits with a basket and vegetables with a
 * crate.
 */
#include "kit/Scenery.hpp"
#include "kit/games/Train.hpp"

namespace vombu::art::recipes {
namespace {

// An orchard behind the line, and a vegetable patch before it.
Art orchard() {
    using namespace places;
    const Scene scene("railway/orchard");
    // Both go in before the scene's art is taken, so they come along with the landscape.
    scene.add(cloud("#e0f4ec")).at(-60, -250).scaled(0.55);
    scene.add(butterfly(purple, 300)).at(150, 190).scaled(0.7);
    return scene.art();
}

}  // namespace

void PreK_FruitsVsVegetables(Studio& studio) {
    studio.game(train::game({.name = "PreK_FruitsVsVegetables",
                             .title = "Fruit or Vegetable",
                             .landscape = orchard(),
                             .engine = purple,
                             .trim = yellow,
                             .driver = Species::pip,
                             .loads = {{{train::fruits, "basket", "noto/red-apple"},
                                        {train::vegetables, "crate", "noto/carrot"}}},
                             .oddCategory = 1,
                             .dragHandCoach = 1}));
}

}  // namespace vombu::art::recipes
