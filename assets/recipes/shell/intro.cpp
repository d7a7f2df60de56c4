#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"

namespace vombu::art::recipes {
namespace {

Art film() {
    const Art film(150);
    film.add(rectangle(backdropBox, {0x55b9ff}));
    film.add(drawing("shell/wordmark")).width(700).with(popIn(1, 14));
    return film.box(backdropBox);
}

Art skipButton() {
    constexpr double side = 0.08 * screenHeight;
    const Art button;
    button.add(hitArea({-84, 0, 84, 84}));
    button.add(drawing("shell/buttons#skip"));
    return button.box({-side, 0, side, side});
}

}  // namespace

void intro(Studio& studio) {
    const Art clip;
    clip.add("videoo", film());
    clip.add("skip", skipButton()).at(backdropBox.right(), backdropBox.y);
    studio.clip("mathintrovideo", clip);
}

}  // namespace vombu::art::recipes
