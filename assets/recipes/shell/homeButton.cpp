/*
 * Registers the kit's home button as a library symbol named btnHome.
 */
#include "bake/studio/Studio.hpp"
#include "kit/Interface.hpp"

namespace vombu::art::recipes {

void homeButton(Studio& studio) {
    studio.librarySymbol("btnHome", art::homeButton());
}

}  // namespace vombu::art::recipes
