#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"

namespace vombu::art::recipes {

void transition(Studio& studio) {
    const Art party(84);
    party.add(rectangle(backdropBox, purple.deep));
    party.add(drawing("noto/trophy")).height(300).with(popIn(1, 11));
    const Art clip;
    clip.add("bg", party.box(backdropBox));
    studio.clip("allswfs/games/transition1", clip);
}

}  // namespace vombu::art::recipes
