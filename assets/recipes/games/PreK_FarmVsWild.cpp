/*
 * Sets up a train game of sorting wild animals from farm animals: it draws a moving landscape,
 * passes it with the colours, driver and loads to train::game, and hands the result straight to
 * the studio.
 */
#include "kit/Motions.hpp"
#include "kit/Scenery.hpp"
#include "kit/games/Train.hpp"

namespace vombu::art::recipes {
namespace {

// Where a farm's fields give way to the savannah.
Art farmAndSavannah() {
    using namespace places;
    const Scene scene("railway/farm-and-savannah");
    // The vanes are a separate part of the scene, so they can turn while the land stays still.
    scene.add(looping(scene.part("vanes"), 200, spin, 1));
    scene.add(bird("#c08c78", 480)).at(150, -230).scaled(0.7);
    return scene.art();
}

}  // namespace

void PreK_FarmVsWild(Studio& studio) {
    // Each load ties a set of animals to its wagon and one sample drawing, so change the three
    // together: wild animals go with the safari wagon and the lion.
    studio.game(train::game({.name = "PreK_FarmVsWild",
                             .title = "Wild or Farm",
                             .landscape = farmAndSavannah(),
                             .engine = green,
                             .trim = orange,
                             .driver = Species::zib,
                             .loads = {{{train::wildAnimals, "safari-wagon", "noto/lion"},
                                        {train::farmAnimals, "barn", "noto/cow"}}},
                             .oddCategory = 2,
                             .dragHandCoach = 2}));
}

}  // namespace vombu::art::recipes
