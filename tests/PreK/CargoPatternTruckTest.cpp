/*
 * A child completes a pattern of red and blue cargo on a truck by dragging the missing piece from
 * a tray. The helpers read the state from frames: a place on frame 1 is loaded and on frame 2 is
 * the gap, while the clip inside it and the piece on the tray show the kind of cargo by their own
 * frames. The tests wait until the truck has parked, find the gap, drop a piece there and follow
 * the star, the horn and the departure. They cover several screen shapes, many seeds, and leaving
 * halfway.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

const std::string families[] = {"red", "blue"};

struct Haul : GameSession {
    explicit Haul(const Conditions& conditions = {})
        : GameSession("PreK_CargoPatternTruck", conditions) {}

    Clip truck() const { return root["truck"]; }
    Clip piece(const std::string& family) const { return root["option." + family]; }
    std::vector<Clip> places(const std::string& family) const {
        return root["truck.pattern"].childrenContaining(family);
    }
    // The kind of cargo that the family's loaded places carry.
    int kind(const std::string& family) const {
        // The gap is skipped, as it is on frame 2. With no loaded place in the family the result
        // is 0.
        for (const Clip& place : places(family)) {
            if (place.currentFrame() == 1) return place[family].currentFrame();
        }
        return 0;
    }
    std::vector<Clip> gaps() const {
        std::vector<Clip> empty;
        for (const std::string& family : families) {
            for (const Clip& place : places(family)) {
                if (place.currentFrame() == 2) empty.push_back(place);
            }
        }
        return empty;
    }
    std::string familyOf(const Clip& place) const {
        return place.name().find("red") != std::string::npos ? "red" : "blue";
    }
    // Only the red piece is asked, which stands for both; the main test checks the blue one
    // separately after a drop.
    bool live() const { return piece("red").listensFor(Pointer::press); }
    void waitForTruck() {
        child.waitUntil(
            [this] { return live() && child.reach(piece("red")) && child.reach(piece("blue")); });
    }
};

TEST(CargoPatternTruck, FiveTrucksAreLoadedAfterMistakesOfEveryKindAndTheGameEndsOnce) {
    for (const Shape& shape : shapes) {
        Haul haul({.size = shape.size});
        Player& child = haul.child;
        const auto [W, H] = shape.size;
        EXPECT_THAT(child.heard(), testing::ElementsAre("Bg15", "complete the pattern"));
        for (int truck = 1; truck <= 5; ++truck) {
            // This holds for later trucks too, because the previous pass ended when the piece was
            // visible again, before the next truck had parked.
            EXPECT_NEAR(haul.truck().x(), 1.5 * W, 0.01) << "it comes in from off the screen";
            haul.waitForTruck();
            EXPECT_NEAR(haul.truck().x(), W / 2, 0.01);
            EXPECT_NEAR(haul.truck().y(), 0.4 * H, 0.01);
            EXPECT_EQ(haul.truck()["changeFrame"].currentFrame(), 2);
            // The test must stop here if there is no gap, because the next line takes the first
            // one.
            ASSERT_EQ(haul.gaps().size(), 1U);
            const Clip gap = haul.gaps().front();
            const std::string family = haul.familyOf(gap), other = family == "red" ? "blue" : "red";
            EXPECT_NE(haul.kind("red"), haul.kind("blue"));
            EXPECT_EQ(haul.piece("red").currentFrame(), haul.kind("red"));
            EXPECT_EQ(haul.piece("blue").currentFrame(), haul.kind("blue"));

            child.forgetSounds();
            if (truck == 1) {
                const Point home = haul.piece(other).position();
                // Four kinds of mistake follow: the other family's piece on the gap, the right
                // piece on the other family's place, the right piece on places already loaded, and
                // a tap without a drag.
                child.drag(haul.piece(other), gap);
                child.drag(haul.piece(family), haul.places(other).front());
                for (const Clip& loaded : haul.places(family)) {
                    // The gap is left out because the right piece would be accepted there and end
                    // the round early.
                    if (loaded != gap) child.drag(haul.piece(family), loaded);
                }
                child.tap(haul.piece(family));
                // Two wrong drops, one for each loaded place, and the tap make 2 + (n - 1) + 1 = 2
                // + n. With three places in the family that is 5.
                const int mistakes = 2 + static_cast<int>(haul.places(family).size());
                EXPECT_EQ(child.timesHeard("SfxComputerError3"), mistakes);
                EXPECT_EQ(child.timesHeard("Sfx pick"), mistakes);
                EXPECT_EQ(haul.piece(other).position(), home) << "it jumps back to the tray";
                EXPECT_EQ(haul.gaps().size(), 1U);
                EXPECT_TRUE(haul.live());
            }
            child.drag(haul.piece(family), gap);
            EXPECT_EQ(child.timesHeard("SfxWindChime4"), 1);
            EXPECT_TRUE(haul["star"].visible());
            EXPECT_NEAR(haul["star"].stagePosition().x, gap.stagePosition().x, 0.01);
            EXPECT_EQ(gap.currentFrame(), 1);
            EXPECT_EQ(gap[family].currentFrame(), haul.piece(family).currentFrame());
            EXPECT_FALSE(haul.piece(family).visible()) << "it is on the truck now";
            // Neither piece may be listening, so the negation covers both at once.
            EXPECT_FALSE(haul.live() || haul.piece(other).listensFor(Pointer::press));

            child.waitToHear("TruckHorn1");
            EXPECT_FALSE(haul["star"].visible());
            EXPECT_EQ(haul.truck()["changeFrame"].currentFrame(), 1);
            child.wait(1500ms);
            EXPECT_NEAR(haul["option"].y(), 1.6 * H, 0.01) << "the tray has sunk";
            EXPECT_FALSE(haul.piece(family).visible());
            if (truck < 5) {
                // The piece comes back to the tray while the next truck is still on its way, so
                // being visible does not mean that it can be dragged.
                child.waitUntil([&] { return haul.piece(family).visible(); });
                EXPECT_FALSE(haul.live()) << "not before the next truck has parked";
            }
        }
        child.waitUntil([&] { return haul["confity"].visible(); });
        EXPECT_FALSE(haul.home.visible());
        EXPECT_EQ(child.timesHeard("that's awesome"), 1);
        EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
        EXPECT_FALSE(haul.finished());
        child.waitUntil([&] { return haul.finished(); });
        // A long wait after the end lets a second message show up, if one were sent.
        child.wait(10s);
        EXPECT_EQ(child.timesSent("individualContentOver"), 1);
    }
}

TEST(CargoPatternTruck, APieceTakesAsSoonAsTheTruckHasParkedWhileTheTrayStillRises) {
    Haul haul;
    Player& child = haul.child;
    const double H = 720;
    haul.waitForTruck();
    // The tray's resting place is slightly above the bottom edge, so a y greater than the height
    // means that it has not arrived.
    EXPECT_GT(haul["option"].y(), H) << "still rising";
    const Clip gap = haul.gaps().front();
    child.drag(haul.piece(haul.familyOf(gap)), gap);
    EXPECT_EQ(child.timesHeard("SfxWindChime4"), 1);
    child.waitToHear("TruckHorn1");
    // By the time of the horn the tray must have reached its exact resting place, even though a
    // piece was taken from it during the rise.
    EXPECT_NEAR(haul["option"].y(), H - 0.01 * haul["option"].height(), 0.01);
}

TEST(CargoPatternTruck, KindsAlwaysDifferAndTheGapMayBeInAnyPlaceOfEitherFamily) {
    std::set<int> kinds;
    std::set<std::string> gaps;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Haul haul({.seed = seed});
        haul.waitForTruck();
        ASSERT_NE(haul.kind("red"), haul.kind("blue"));
        // Both kinds go into one set, so 1 and 10 may turn up in either family.
        kinds.insert({haul.kind("red"), haul.kind("blue")});
        gaps.insert(haul.gaps().front().name());
    }
    EXPECT_TRUE(kinds.contains(1) && kinds.contains(10));
    EXPECT_THAT(gaps,
                testing::UnorderedElementsAre("red1", "red2", "red3", "blue1", "blue2", "blue3"));
}

TEST(CargoPatternTruck, LeavingDuringTheStarOrTheDepartureStopsTheTruckWhereItIs) {
    // The horn falls between these two moments: after 100 ms the star is still showing, and after
    // 1500 ms the truck is driving off.
    for (const Millis after : {100ms, 1500ms}) {
        Haul haul;
        haul.waitForTruck();
        haul.child.drag(haul.piece(haul.familyOf(haul.gaps().front())), haul.gaps().front());
        haul.child.wait(after);
        // The position is taken just before leaving. Any movement still running would change it
        // during the 10 s that follow.
        const double x = haul.truck().x();
        haul.leave();
        haul.child.wait(10s);
        EXPECT_EQ(haul.truck().x(), x);
        EXPECT_EQ(haul.child.timesHeard("TruckHorn1"), after > 1s ? 1 : 0);
        EXPECT_FALSE(haul.finished());
    }
}

}  // namespace
}  // namespace vombu::test
