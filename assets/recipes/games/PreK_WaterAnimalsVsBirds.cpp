/*
 * Builds a lake landscape at dawn, with a cloud and a wandering dragonfly, and registers a train
 * game that runs through it. The game has two loads, water animals and birds, and lakeside() is
 * called once, while its settings are being put together.
 */
#include "kit/Scenery.hpp"
#include "kit/games/Train.hpp"

namespace vombu::art::recipes {
namespace {

// A trestle over a reedy mountain lake, at dawn.
Art lakeside() {
    using namespace places;
    const Scene scene("railway/lakeside");
    scene.add(cloud("#f6dcf0")).at(-120, -250).scaled(0.55);
    scene.add(wandering(scene.part("dragonfly"), 260, {50, 12}));
    return scene.art();
}

}  // namespace

void PreK_WaterAnimalsVsBirds(Studio& studio) {
    // The named fields must stay in the order in which their type declares them.
    studio.game(train::game({.name = "PreK_WaterAnimalsVsBirds",
                             .title = "Water Animals or Birds",
                             .landscape = lakeside(),
                             .engine = orange,
                             .trim = teal,
                             .driver = Species::vombu,
                             .loads = {{{train::waterAnimals, "submarine", "noto/tropical-fish"},
                                        {train::birds, "birdhouse", "noto/parrot"}}},
                             .oddCategory = 1,
                             .dragHandCoach = 2}));
}

}  // namespace vombu::art::recipes
