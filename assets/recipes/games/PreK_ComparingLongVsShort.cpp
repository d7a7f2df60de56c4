#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/games/Belt.hpp"
#include "kit/games/TapCompare.hpp"

namespace vombu::art::recipes {

// In the playground, the child taps the longer or the shorter of two things of a kind.
void PreK_ComparingLongVsShort(Studio& studio) {
    compare::game(studio,
                  {.name = "PreK_ComparingLongVsShort",
                   .title = "Longer or Shorter",
                   .backdrop = places::playground(),
                   .bigger = belt::allPairs(belt::longThing, belt::longBox),
                   .smaller = belt::allPairs(belt::shortLyingThing, belt::shortLyingBox),
                   .word = "longer",
                   .portrait = compare::portrait(places::still("playground"), belt::longThing(2),
                                                 belt::shortLyingThing(2), "longer"),
                   .hue = orange});
}

}  // namespace vombu::art::recipes
