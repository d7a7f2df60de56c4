#include "kit/Places.hpp"
#include "bake/studio/Studio.hpp"

namespace vombu::art::recipes {

void places(Studio& studio) {
    studio.sheet("place-garden", places::garden());
    studio.sheet("place-snow", places::snow());
    studio.sheet("place-castle", places::castle());
    studio.sheet("place-beach", places::beach());
    studio.sheet("place-funfair", places::funfair());
}

}  // namespace vombu::art::recipes
