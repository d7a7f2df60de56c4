/*
 * Shows moving effects as rows of stills on three sheets. Each sheet goes through filmstrips,
 * which freezes every effect at evenly spaced moments and cuts it to a common cell. The caller
 * picks the cell and the scale: the bursts get their own box with some room around it, the others
 * a whole 16:9 screen.
 */
#include "kit/Effects.hpp"
#include "bake/studio/Studio.hpp"
#include "kit/Numerals.hpp"
#include "kit/Wipes.hpp"

namespace vombu::art::recipes {
namespace {

// One effect on each row, at these many moments from left to right.
Art filmstrips(const std::vector<Art>& effects, int moments, const Rect& cell, double scale) {
    // Added after scaling, so it is the same on each sheet.
    constexpr double gap = 6;
    constexpr Colour dusk{0x4f7fc4};
    const Art sheet;
    for (double y = 0; const Art& effect : effects) {
        for (int moment = 0; moment < moments; ++moment) {
            const Art picture;
            picture.add(rectangle(cell, dusk));
            // The fractions stop short of the end, where an effect may be over: 34 frames at 8
            // moments give frames 2, 6, 10 and so on up to 30.
            picture.add(still(effect, effect.frames() * (2 * moment + 1) / (2 * moments + 1)));
            sheet.add(picture.mask(cell).box(cell))
                .at((cell.width * scale + gap) * moment, y)
                .scaled(scale);
        }
        y += cell.height * scale + gap;
    }
    return sheet;
}

}  // namespace

void effects(Studio& studio) {
    const Rect screen = Rect::centred(screenHeight * 16 / 9, screenHeight);
    studio.sheet("bursts", filmstrips({starBurst(), sparkles(), balloonPop(red), bubblePop(),
                                       smokePuff(), briefly(crossMark())},
                                      8, effectBox.grown(60), 0.5));
    studio.sheet("celebrations",
                 filmstrips({confetti(), starShower(), risingBalloons()}, 4, screen, 0.4));
    std::vector<Art> wipes;
    wipes.reserve(allWipes.size());
    for (const Wipe kind : allWipes) wipes.push_back(wipeCover(kind));
    studio.sheet("wipes", filmstrips(wipes, 3, screen, 0.3));
}

}  // namespace vombu::art::recipes
