#include "kit/Places.hpp"
#include "bake/studio/Studio.hpp"

namespace vombu::art::recipes {

void places(Studio& studio) {
    studio.sheet("place-garden", places::garden());
}

}  // namespace vombu::art::recipes
