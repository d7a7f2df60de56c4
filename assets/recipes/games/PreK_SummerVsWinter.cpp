/*
 * Describes one train game as data: a landscape with a season on each side, colours, a driver and
 * two loads to sort. The kit's train::game builds the whole game from it, and the studio takes the
 * result.
 */
#include "kit/Scenery.hpp"
#include "kit/games/Train.hpp"

namespace vombu::art::recipes {
namespace {

// A land where it is summer on the left and winter on the right.
Art twoSeasons() {
    using namespace places;
    const Scene scene("railway/two-seasons");
    scene.add(butterfly(orange, 330)).at(-250, 220).scaled(0.8);
    // All five flakes are placed at a positive x, from 70 to 470, which keeps them on the winter
    // side, while the butterfly at -250 stays in summer.
    addDrifters(scene, drawing("scenery/snowflake"), {0, 200},
                {{70, -290}, {190, -260}, {330, -280}, {470, -200}, {260, 90}});
    return scene.art();
}

}  // namespace

void PreK_SummerVsWinter(Studio& studio) {
    studio.game(train::game({.name = "PreK_SummerVsWinter",
                             .title = "Summer or Winter",
                             .landscape = twoSeasons(),
                             .engine = teal,
                             .trim = pink,
                             .driver = Species::lulu,
                             .loads = {{{train::summer, "beach-hut", "noto/sun"},
                                        {train::winter, "igloo", "noto/snowman-without-snow"}}},
                             .oddCategory = 1,
                             .dragHandCoach = 2}));
}

}  // namespace vombu::art::recipes
