/*
 * Swings two chains of limbs from one body, one of them mirrored, and compares the art they carry
 * with the positions that trigonometry gives on every frame.
 */
#include "bake/art/Bone.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Sketch.hpp"

namespace vombu::art {
namespace {

TEST(Bone, CarriesArtRoundItsJointOnEveryFrameAndOnEitherSide) {
    constexpr int frames = 31;
    const Motion swing{{{Property::rotation, {{1, 0}, {frames, 90, Ease::linear}}}}};
    const Art figure(frames), dot = rectangle({0, 0, 1, 1}, ink);
    const Bone body = Bone(frames).limb({100, 0});
    body.limb({-20, 0}, swing).limb({0, 50}).carry(figure, dot, "left");
    body.mirrored().bent({-20, 0}, swing).limb({-20, 50}).upright().carry(figure, dot, "right");

    test::EmptyStage on;
    const Clip clip = on.show(figure);
    for (int frame = 1; frame <= frames; ++frame) {
        clip.gotoAndStop(frame);
        // The swing turns 3 degrees a frame. On frame 11 that is 30 degrees and a reach of 20 + 50
        // * 0.5 = 45, so left is at 55 and right at 145.
        const double degrees = 3 * (frame - 1), reach = 20 + 50 * std::sin(toRadians(degrees));
        EXPECT_NEAR(clip["left"].x(), 100 - reach, 0.1);
        EXPECT_NEAR(clip["left"].rotation(), degrees, 0.1);
        EXPECT_NEAR(clip["right"].x(), 100 + reach, 0.1);
        EXPECT_NEAR(clip["right"].y(), 50 * std::cos(toRadians(degrees)), 0.1);
        // Being upright undoes both the swing and the mirroring, but keeps the position.
        EXPECT_EQ(clip["right"].rotation(), 0);
        EXPECT_EQ(clip["right"].scaleX(), 1);
    }
}

}  // namespace
}  // namespace vombu::art
