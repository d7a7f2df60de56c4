#include "bake/studio/Studio.hpp"

namespace vombu::art::recipes {

// Never drawn: the highlight of the lyrics shows through it.
void lyricsMask(Studio& studio) {
    studio.librarySymbol("mask_mc", rectangle({0, 0, 100, 50}, white));
}

}  // namespace vombu::art::recipes
