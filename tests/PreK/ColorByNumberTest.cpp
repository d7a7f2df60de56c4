/*
 * A child picks a numbered pot of paint and taps the regions of objects that scroll past a bus,
 * which stops for them. A region named o5 goes with the numeral n5 and with the pot whose name
 * holds the same number, and the helpers rely on that naming. The tests cover the guided first
 * object, a whole game of five, and an object finished before the bus could stop. The last ones
 * measure the layout: whether a fingertip fits the regions, and whether the road has gaps.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr Colour white{0xffffff};

std::string numberOf(const Clip& part) {
    // Drops the leading letter, so o5 gives 5.
    return part.name().substr(1);
}

std::vector<Clip> partsOf(const Clip& object) {
    return object.childrenContaining("o");
}

struct ColorByNumber : testing::Test {
    // The members below are set from the game in this order, so it must stay first.
    GameSession game{"PreK_ColorByNumber", {.size = shapes[0].size}};
    Player& child = game.child;
    const Clip sun = game["flyobj4"], hand = game["handDrag"];
    const double width = shapes[0].size.width, height = shapes[0].size.height;

    Clip swatch(const std::string& number) const {
        // The underscores on both sides keep number 1 from matching a pot for 10.
        return game["pallet"].childrenContaining("c_" + number + "_").at(0);
    }

    // Gives the object that the bus has stopped for.
    Clip waitForStop() {
        // Older stops must be forgotten or the wait would end at once. Callers therefore lose the
        // sounds heard before the stop.
        child.forgetSounds();
        child.waitToHear("BusStop");
        child.wait(600ms);
        for (const Clip& object : game.root.childrenContaining("obj")) {
            // The object that the bus stops for stands in the right half of the stage; others may
            // be waiting outside it.
            if (object.x() > width / 2 && object.x() < width) return object;
        }
        throw std::runtime_error("the bus has stopped for nothing");
    }

    void paint(const Clip& object) {
        for (const Clip& part : partsOf(object)) {
            child.tap(swatch(numberOf(part)));
            child.tap(part);
        }
    }

    // Whether a fingertip, 0.11 of the screen across, lies wholly on the part.
    bool fingerFits(const Clip& part, Point middle) const {
        constexpr int steps = 12;
        for (int step = 0; step < steps; ++step) {
            const double angle = 2 * std::numbers::pi * step / steps;
            // Twelve points, 30 degrees apart, on a circle whose radius is half of 0.11 of the
            // screen's height. One point that hits something else is enough to fail.
            const Point rim = middle + Point{std::cos(angle), std::sin(angle)} * (0.055 * height);
            if (!part.contains(child.stage().targetAt(rim))) return false;
        }
        return true;
    }
};

TEST_F(ColorByNumber, TheHandLeadsThroughTheSun) {
    ASSERT_EQ(waitForStop(), sun);
    EXPECT_EQ(child.timesHeard("color by number"), 1);
    EXPECT_EQ(swatch("1").currentFrame(), 2);
    const auto pointedAt = [&](const Clip& clip) {
        // The clip must be what a finger would hit at the hand's position, so one covered by
        // something else does not count.
        return hand.visible() && clip.contains(child.stage().targetAt(hand.position()));
    };
    EXPECT_TRUE(pointedAt(sun["o1"]));

    child.forgetSounds();
    child.tap(swatch("5"));
    child.tap(sun["o5"]);
    EXPECT_THAT(child.heard(), ElementsAre("UhohLady1"));
    EXPECT_EQ(sun["o5"].tint(), white);
    // A second mistake in the middle of the hint must not leave the pot small.
    child.wait(200ms);
    // The pot is caught while shrunk. If the second hint took this size for the normal one, the
    // pot would not be back at 1 afterwards.
    EXPECT_LT(swatch("5").scaleX(), 0.5);
    child.tap(sun["o5"]);
    child.wait(1100ms);
    EXPECT_EQ(swatch("5").scaleX(), 1);

    child.tap(sun["o1"]);
    EXPECT_EQ(sun["o1"].tint(), Colour{0xfffc00});
    EXPECT_FALSE(sun["n1"].visible());
    EXPECT_TRUE(pointedAt(swatch("5")));
    child.takePicture("PreK_ColorByNumber/tutorial");
    EXPECT_FALSE(swatch("2").listensFor(Pointer::click));

    child.forgetSounds();
    child.tap(swatch("5"));
    EXPECT_TRUE(pointedAt(sun["o5"]));
    child.tap(sun["o5"]);
    // Region 5 is the last one of the sun, so its painting also brings the object's name.
    EXPECT_THAT(child.heard(), ElementsAre("colorclick", "5", "OnColoring", "sun"));
    EXPECT_FALSE(hand.visible());
    EXPECT_TRUE(swatch("2").listensFor(Pointer::click));
}

TEST_F(ColorByNumber, AChildColoursFiveThings) {
    for (int count = 1; count <= 5; ++count) {
        const Clip object = waitForStop();
        const double standsAt = object.x();
        child.tap(game["bus"]);
        child.wait(1s);
        EXPECT_EQ(child.timesHeard("CarHorn1"), 1);

        paint(object);
        child.tap(game["bus"]);
        child.wait(2s);
        // waitForStop() cleared the sounds, so the count is still that of the first tap on the
        // bus.
        EXPECT_EQ(child.timesHeard("CarHorn1"), 1) << "the bus is deaf during a victory";
        EXPECT_EQ(child.timesHeard("SfxWindChime7"), 2);
        EXPECT_EQ(object.x(), standsAt);
        EXPECT_TRUE(game.home.visible());
    }
    child.waitToHear("SfxWindChime1");
    EXPECT_THAT(child.heard(), IsSupersetOf({"BalloonBurst2", "Cheerkids1"}));
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
}

TEST_F(ColorByNumber, AThingFinishedOnItsWayInIsDrivenPastAndTurnsWhiteAgain) {
    // The sun has to be partly in view but not yet stopped, which leaves a short stretch at the
    // right edge.
    child.waitUntil([&] { return sun.x() > 0 && sun.x() < width + 0.1 * height; });
    child.tap(sun["o1"]);
    child.tap(swatch("5"));
    child.tapAt(sun.localToGlobal({-90, 212}));  // as much of its face as is in view
    child.waitUntil([&] { return sun.x() < 0; });
    EXPECT_EQ(child.timesHeard("BusStop"), 0);

    child.wait(1s);
    for (const Clip& part : partsOf(sun)) {
        EXPECT_EQ(part.tint(), white);
        EXPECT_TRUE(part.listensFor(Pointer::click));
        EXPECT_TRUE(sun["n" + numberOf(part)].visible());
    }
}

TEST_F(ColorByNumber, EveryNumeralIsOnItsRegionAndEveryRegionFitsAFingerWhereTheBusStops) {
    waitForStop();
    const double flyingY = sun.y(), groundY = height - 1.005 * game["pallet"].height();
    const auto objects = game.root.childrenContaining("obj");
    ASSERT_EQ(objects.size(), 30U);
    // Everything is moved off the stage so that only the object under test can be hit.
    for (const Clip& object : objects) object.setX(-width);

    // Braking takes 0.375 of the height, and begins up to one frame's travel late.
    for (const double fromEdge : {0.375 * height, 0.425 * height}) {
        for (const Clip& object : objects) {
            object.setPosition({width - fromEdge, object.nameContains("fly") ? flyingY : groundY});
            for (const Clip& part : partsOf(object)) {
                SCOPED_TRACE(part.path());
                EXPECT_TRUE(child.reach(swatch(numberOf(part))));
                EXPECT_TRUE(part.contains(child.stage().targetAt(part.stageBox().centre())));
                bool fits = false;
                // A region may carry several numerals. All must lie on it and within the screen,
                // but a finger needs to fit at just one.
                for (const Clip& numeral : object["n" + numberOf(part)].childrenAndArtwork()) {
                    const Point middle = numeral.stagePosition();
                    EXPECT_LT(numeral.stageBox().right(), width);
                    EXPECT_TRUE(part.contains(child.stage().targetAt(middle)));
                    fits = fits || fingerFits(part, middle);
                }
                EXPECT_TRUE(fits);
            }
            object.setX(-width);
        }
    }
}

TEST(ColorByNumberRoad, NeverShowsAGapOnTheWidestScreen) {
    GameSession game("PreK_ColorByNumber", {.size = shapes[2].size});
    for (int frame = 0; frame < 120; ++frame) {
        game.screen.tick();
        std::vector<Clip> tiles = game.root.childrenContaining("ground");
        // Sorting by x lets one pass join the tiles. Tiles from 0 to 700 and 650 to 1400 cover
        // 1400, but if the second began at 720, the cover would stop at 700.
        std::ranges::sort(tiles, {}, &Clip::x);
        double covered = 0;
        for (const Clip& tile : tiles) {
            if (tile.box().x <= covered) covered = std::max(covered, tile.box().right());
        }
        ASSERT_GE(covered, shapes[2].size.width) << "at frame " << frame;
    }
}

}  // namespace
}  // namespace vombu::test
