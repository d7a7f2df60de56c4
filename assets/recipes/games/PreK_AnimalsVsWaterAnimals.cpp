/*
 * Builds a harbour landscape and passes it with two categories to train::game for the studio.
 */
#include "kit/Motions.hpp"
#include "kit/Scenery.hpp"
#include "kit/games/Train.hpp"

namespace vombu::art::recipes {
namespace {

// A viaduct across the harbour of a fishing village.
Art harbour() {
    using namespace places;
    // Train.cpp relies on the rail at y = 120: its thumbnail puts the landscape at 282 - 1.4 * 120
    // = 114, to bring the rail under the engine at 282.
    const Scene scene("railway/harbour");
    scene.add(cloud("#dcf0fa")).at(60, -240).scaled(0.6);
    scene.add(looping(scene.part("boat"), 110, floating, 3));
    scene.add(bird("#ffffff", 420)).at(-90, -200).scaled(0.8);
    return scene.art();
}

}  // namespace

void PreK_AnimalsVsWaterAnimals(Studio& studio) {
    // The odd category is the second load here, so land animals are o1 and o3, and water animals
    // o2 and o4.
    studio.game(train::game({.name = "PreK_AnimalsVsWaterAnimals",
                             .title = "Water or Land",
                             .landscape = harbour(),
                             .engine = yellow,
                             .trim = blue,
                             .driver = Species::ollie,
                             .loads = {{{train::waterAnimals, "aquarium", "noto/dolphin"},
                                        {train::landAnimals, "den", "noto/giraffe"}}},
                             .oddCategory = 2,
                             .dragHandCoach = 2}));
}

}  // namespace vombu::art::recipes
