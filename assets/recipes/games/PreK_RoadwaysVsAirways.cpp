/*
 * Describes a train game as a set of options: train::game turns them into what the studio takes,
 * and town supplies the landscape, a drawn scene with a cloud added and two of its own parts set
 * moving.
 */
#include "kit/Motions.hpp"
#include "kit/Scenery.hpp"
#include "kit/games/Train.hpp"

namespace vombu::art::recipes {
namespace {

// A town with its road and its airport.
Art town() {
    using namespace places;
    const Scene scene("railway/town");
    scene.add(cloud("#dbf0fb")).at(-150, -250).scaled(0.55);
    // The plane takes 700 frames to the windsock's 50, so the sock sways fourteen times in one of
    // its rounds.
    scene.add(wandering(scene.part("plane"), 700, {50, 8}));
    scene.add(looping(scene.part("windsock"), 50, sway, 6));
    return scene.art();
}

}  // namespace

void PreK_RoadwaysVsAirways(Studio& studio) {
    studio.game(train::game({.name = "PreK_RoadwaysVsAirways",
                             .title = "Air or Road",
                             .landscape = town(),
                             .engine = red,
                             .trim = yellow,
                             .driver = Species::tok,
                             .loads = {{{train::airways, "hangar", "noto/airplane"},
                                        {train::roadways, "garage", "noto/automobile"}}},
                             .oddCategory = 2,
                             .dragHandCoach = 1}));
}

}  // namespace vombu::art::recipes
