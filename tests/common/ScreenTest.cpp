/*
 * Measures the screen on simulated devices and checks the size reported, the modes switched on and
 * the scaling of clips. Building a Screen is what changes the device, so the tests read the
 * device's state after measuring.
 */
#include <gtest/gtest.h>

#include "common/Screen.hpp"
#include "support/Sketch.hpp"

namespace vombu::test {
namespace {

using System = Device::System;

// Each call builds a new Screen, so it may switch the device's modes again.
Size measured(const EmptyStage& empty, Measure measure = Measure::full) {
    const Screen screen(empty.stage, measure);
    return {screen._width, screen._height};
}

TEST(Screen, IsLandscapeOnEveryDeviceHoweverItIsHeld) {
    for (const System system : {System::desktop, System::android, System::ios}) {
        for (const Size held : {Size{800, 600}, Size{600, 800}}) {
            const EmptyStage empty(held, system);
            EXPECT_EQ(measured(empty), (Size{800, 600}));
            EXPECT_EQ(empty.screen.device().state.immersive, system == System::android);
        }
    }
}

TEST(Screen, OnlyTheFullMeasureClaimsAnAndroidScreen) {
    const EmptyStage empty({800, 600}, System::android);
    auto& device = empty.screen.device();
    device.resolution = {760, 580};
    EXPECT_EQ(measured(empty, Measure::plain), (Size{760, 580}));
    EXPECT_FALSE(device.state.systemBarsHidden || device.state.immersive);
    // Plain reports the 760 by 580 resolution as it is; full hides the system bars and gains the
    // whole 800 by 600.
    EXPECT_EQ(measured(empty), (Size{800, 600}));
    EXPECT_TRUE(device.state.systemBarsHidden && !device.state.fullScreen);

    // An older device, with neither facility.
    device.state = {};
    device.fullScreenFacility = false;
    device.immersiveScreen.reset();
    // With neither facility, full falls back on the full-screen flag and the reported resolution.
    EXPECT_EQ(measured(empty), (Size{760, 580}));
    EXPECT_TRUE(device.state.fullScreen && !device.state.immersive);
}

TEST(Screen, SizesAClipAsItStandsAndKeepsItsProportions) {
    EmptyStage empty({800, 600});
    const Screen screen(empty.stage);
    const Clip clip = empty.stage.makeRectangle({0, 0, 40, 10}, {});
    clip.setRotation(90);
    // Turned by 90 degrees, the clip stands 10 wide and 40 high. Half of 600 makes it 300 high and
    // so 75 wide, and a second call must not shrink it further.
    for (int time = 0; time < 2; ++time) screen.scalingheight(clip, 0.5);
    EXPECT_NEAR(clip.height(), 300, 1e-9);
    EXPECT_NEAR(clip.width(), 75, 1e-9);
    screen.scalingwidth(clip, 0.25);
    // A quarter of 800 is a width of 200, and four times that is the height.
    EXPECT_NEAR(clip.height(), 800, 1e-9);
}

}  // namespace
}  // namespace vombu::test
