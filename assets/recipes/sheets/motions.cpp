/*
 * Sets five motions side by side on one sheet of 24 frames, each moving the same chick above the
 * motion's name.
 */
#include "kit/Motions.hpp"
#include "bake/studio/Studio.hpp"

namespace vombu::art::recipes {

// Look at it as a filmstrip.
void motions(Studio& studio) {
    constexpr int frames = 24;
    constexpr double spacing = 150;
    const std::pair<const char*, Motion> shown[] = {{"pop in", popIn(1, frames)},
                                                    {"hop", hop(1, frames, 70)},
                                                    {"wobble", wobble(1, frames)},
                                                    {"float", floating(1, frames)},
                                                    {"squash", squashAndStretch(1, frames)}};

    const Art chick;
    // The chick is raised inside a holder, and the motion is given to the holder, whose origin
    // lies 60 lower.
    chick.add(drawing("noto/front-facing-baby-chick")).at(0, -60);
    const Art sheet(frames);
    for (double x = 0; const auto& [name, motion] : shown) {
        sheet.add(chick).at(x, 0).with(motion);
        // The name is a child of its own without the motion, so it keeps still. Its box is as wide
        // as the spacing, so neighbours meet but do not overlap.
        sheet.add(textField(name, {28, white, Align::centre, 4, ink}, Rect::centred(spacing, 44)))
            .at(x, 30);
        x += spacing;
    }
    studio.sheet("motions", sheet);
}

}  // namespace vombu::art::recipes
