#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/games/Belt.hpp"
#include "kit/games/BeltScene.hpp"

namespace vombu::art::recipes {

// A toy factory's belt brings a tall thing and a short one of each kind, for the box of each.
void PreK_TallVsShort(Studio& studio) {
    belt::Theme theme{.name = "PreK_TallVsShort",
                      .title = "Tall or Short",
                      .backdrop = places::toyFactory(),
                      .frame = teal,
                      .monster = Species::momo,
                      .monsterHue = orange,
                      .big = belt::riding("big1", belt::tallThing, belt::tallBox),
                      .small = belt::riding("small1", belt::shortThing, belt::shortBox),
                      .loop = 10,
                      .words = {"tall", "short"}};
    theme.portrait = belt::portrait(theme, places::still("toy-factory"), belt::tallThing(5),
                                    belt::shortThing(5), "TALL");
    belt::game(studio, theme);
}

}  // namespace vombu::art::recipes
