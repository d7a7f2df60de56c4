#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/games/Belt.hpp"
#include "kit/games/TapCompare.hpp"

namespace vombu::art::recipes {

// In the park, the child taps the taller or the shorter of two things of a kind.
void PreK_ComparingTallVsShort(Studio& studio) {
    compare::game(studio, {.name = "PreK_ComparingTallVsShort",
                           .title = "Taller or Shorter",
                           .backdrop = places::park(),
                           .bigger = belt::allPairs(belt::tallThing, belt::tallBox),
                           .smaller = belt::allPairs(belt::shortThing, belt::shortBox),
                           .word = "taller",
                           .portrait = compare::portrait(places::still("park"), belt::tallThing(8),
                                                         belt::shortThing(8), "taller"),
                           .hue = green});
}

}  // namespace vombu::art::recipes
