/*
 * Builds an autumn landscape and passes it with two categories to train::game, whose clip,
 * thumbnail and sounds go to the studio.
 */
#include "kit/Motions.hpp"
#include "kit/Scenery.hpp"
#include "kit/games/Train.hpp"

namespace vombu::art::recipes {
namespace {

// A wood in autumn, with its leaves coming down.
Art autumnWood() {
    using namespace places;
    const Scene scene("railway/autumn-wood");
    addDrifters(scene, looping(scene.part("fallingLeaf"), 60, sway, 35), {60, 220},
                {{-440, -220}, {-200, -250}, {60, -230}, {330, -210}, {-330, 60}});
    return scene.art();
}

}  // namespace

void PreK_AnimalsVsBirds(Studio& studio) {
    // The order of the loads numbers the categories. As the odd one is 1, woodland animals are o1
    // and o3 and birds o2 and o4, so `draghand` shows o3 going to coach2.
    studio.game(train::game({.name = "PreK_AnimalsVsBirds",
                             .title = "Animals or Birds",
                             .landscape = autumnWood(),
                             .engine = blue,
                             .trim = red,
                             .driver = Species::momo,
                             .loads = {{{train::woodlandAnimals, "log-cabin", "noto/rabbit"},
                                        {train::birds, "aviary", "noto/owl"}}},
                             .oddCategory = 1,
                             .dragHandCoach = 2}));
}

}  // namespace vombu::art::recipes
