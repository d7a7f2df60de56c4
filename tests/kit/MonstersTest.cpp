/*
 * Plans the art of monsters into symbols and checks the placements and tracks in them as numbers,
 * without drawing a pixel. The first test runs through species and acts for smooth looping,
 * unnamed pieces and a limit on the pieces shown at once. The second finds a piece of gear by its
 * name and follows its height.
 */
#include "kit/Monsters.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bake/art/ClipPlan.hpp"

namespace vombu::art {
namespace {

// Planning fails on a part that a drawing lacks.
Symbol planned(const Art& art) {
    static const bake::Drawings drawings(VOMBU_DRAWINGS, {});
    return bake::planClip("monster", art, drawings).file.symbols.back();
}

// From the last frame to the first, nothing moves much faster than it does within the act.
void expectNoJumpAtTheSeam(const Symbol& act) {
    for (const Placement& piece : act.placements) {
        // A piece that is missing from the first or the last frame has no seam to cross.
        if (piece.firstFrame > 1 || piece.lastFrame < act.frames) continue;
        for (const Track& track : piece.tracks) {
            const bool scales =
                track.property == Property::scaleX || track.property == Property::scaleY;
            // Keeps a still track, whose largest step is 0, from failing on a tiny difference;
            // scales are ratios, so theirs is finer.
            const double unseen = scales ? 0.001 : 0.1;
            double largestStep = 0;
            for (int frame = 1; frame < act.frames; ++frame) {
                largestStep =
                    std::max(largestStep, std::abs(track.at(frame + 1) - track.at(frame)));
            }
            // With a largest step of 2, x may differ by up to 3.1 across the seam.
            EXPECT_LE(std::abs(track.at(1) - track.at(act.frames)), 1.5 * largestStep + unseen);
        }
    }
}

TEST(Monsters, EveryOneCanLoopEveryActWithFewSpritesAndNoNames) {
    for (const Species species : allSpecies) {
        // Counts on blow having the highest value: an act declared after it would go untested.
        for (int act = 0; act <= static_cast<int>(Act::blow); ++act) {
            SCOPED_TRACE(drawingOf(species) + ", act " + std::to_string(act));
            const Symbol rig = planned(monster(species, static_cast<Act>(act)));
            expectNoJumpAtTheSeam(rig);
            for (const Placement& piece : rig.placements) EXPECT_EQ(piece.name, "");
            for (int frame = 1; frame <= rig.frames; ++frame) {
                const auto shown = [=](const Placement& piece) { return piece.covers(frame); };
                ASSERT_LE(std::ranges::count_if(rig.placements, shown), 15);
            }
        }
    }
}

TEST(Monsters, NamedGearIsTheMonstersOwnChildAndRisesWithTheHand) {
    const Gear card{.art = rectangle(Rect::centred(40, 60), white), .name = "card"};
    const Symbol rig = planned(monster(Species::zib, Act::wave, {.rightHand = card}));
    const auto held = std::ranges::find(rig.placements, "card", &Placement::name);
    ASSERT_NE(held, rig.placements.end());
    const auto height = std::ranges::find(held->tracks, Property::y, &Track::property);
    ASSERT_NE(height, held->tracks.end());
    // y grows downwards, so the hand starts below the shoulder and is above it halfway.
    EXPECT_GT(height->at(1), shoulderOf(Species::zib).y);
    EXPECT_LT(height->at(rig.frames / 2), shoulderOf(Species::zib).y);
}

}  // namespace
}  // namespace vombu::art
