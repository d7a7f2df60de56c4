#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/games/BeltScene.hpp"
#include "kit/games/BeltSizes.hpp"

namespace vombu::art::recipes {

// In a post office's parcel room the belt brings something that bows its board and something that
// floats, for the box of each.
void PreK_HeavyVsLight(Studio& studio) {
    belt::Theme theme{.name = "PreK_HeavyVsLight",
                      .title = "Heavy or Light",
                      .backdrop = places::parcelRoom(),
                      .frame = blue,
                      .monster = Species::pip,
                      .monsterHue = pink,
                      .big = belt::rangeOf(belt::Kind::heavy),
                      .small = belt::rangeOf(belt::Kind::light),
                      .loop = 10,
                      .words = {"heavy", "light"}};
    theme.portrait =
        belt::portrait(theme, places::still("parcel-room"), belt::thingOf(belt::Kind::heavy, 1),
                       belt::thingOf(belt::Kind::light, 1), "HEAVY");
    belt::game(studio, theme);
}

}  // namespace vombu::art::recipes
