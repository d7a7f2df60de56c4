#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/games/Belt.hpp"
#include "kit/games/BeltScene.hpp"

namespace vombu::art::recipes {

// A craft room's belt brings a long thing and a short one of each kind, for the box of each.
void PreK_LongVsShort(Studio& studio) {
    belt::Theme theme{.name = "PreK_LongVsShort",
                      .title = "Long or Short",
                      .backdrop = places::craftRoom(),
                      .frame = purple,
                      .monster = Species::zib,
                      .monsterHue = teal,
                      .big = belt::riding("big1", belt::longThing, belt::longBox),
                      .small = belt::riding("small1", belt::shortLyingThing, belt::shortLyingBox),
                      .loop = 10,
                      .words = {"long", "short"}};
    theme.portrait = belt::portrait(theme, places::still("craft-room"), belt::longThing(1),
                                    belt::shortLyingThing(1), "LONG");
    belt::game(studio, theme);
}

}  // namespace vombu::art::recipes
