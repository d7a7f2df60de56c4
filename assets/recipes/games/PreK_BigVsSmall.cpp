#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/games/BeltScene.hpp"
#include "kit/games/BeltSizes.hpp"

namespace vombu::art::recipes {

// In a zoo's loading yard the belt brings something huge and something tiny, for the box of each.
void PreK_BigVsSmall(Studio& studio) {
    belt::Theme theme{.name = "PreK_BigVsSmall",
                      .title = "Big or Small",
                      .backdrop = places::zooYard(),
                      .frame = orange,
                      .monster = Species::vombu,
                      .monsterHue = blue,
                      .big = belt::rangeOf(belt::Kind::big),
                      .small = belt::rangeOf(belt::Kind::small),
                      .loop = 10,
                      .words = {"big", "small"}};
    theme.portrait =
        belt::portrait(theme, places::still("zoo-yard"), belt::thingOf(belt::Kind::big, 1),
                       belt::thingOf(belt::Kind::small, 1), "BIG");
    belt::game(studio, theme);
}

}  // namespace vombu::art::recipes
