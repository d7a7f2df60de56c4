/*
 * Plays two splatting games through a simulated child: jellies tapped in whatever order they fall,
 * and numbers tapped from one to ten. Kitchen and Park wait in their constructors until the game
 * has a jelly to look up. Kitchen works with whichever jellies are visible, while Park addresses
 * each by its number. The tests then check sounds, marks, lanes, falling speeds and the time from
 * the last word to the finish.
 */
#include <gmock/gmock.h>

#include <map>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

constexpr double width = 1280, height = 720;

const std::map<std::string, std::string> shapeOf = {
    {"jelly1", "circle"}, {"jelly2", "square"}, {"jelly3", "rectangle"}, {"jelly4", "diamond"},
    {"jelly5", "heart"},  {"jelly6", "oval"},   {"jelly7", "triangle"},  {"jelly8", "star"}};

struct Kitchen : GameSession {
    Kitchen() : GameSession("PreK_SplatTheShapes") {
        // root comes first in the condition because falling() reads its children.
        child.waitUntil([this] { return root && !falling().empty(); });
    }

    std::vector<Clip> falling() const {
        std::vector<Clip> shown = root.childrenContaining("jelly");
        // Jellies that are not falling can still be children of root, so visibility decides.
        std::erase_if(shown, [](const Clip& jelly) { return !jelly.visible(); });
        return shown;
    }

    // The first jelly that is well in sight, and the lanes of those launched on the way to it.
    Clip nextJelly(std::vector<int>& lanes) {
        Clip found;
        // Jellies already in sight at the call are not reported as launches; a caller who needs
        // their lanes must add them.
        std::vector<Clip> before = falling();
        child.waitUntil([&] {
            for (const Clip& jelly : falling()) {
                if (std::ranges::find(before, jelly) == before.end()) {
                    // A lane is 256 wide, so x = 512 gives lane 2. Rounding absorbs small offsets.
                    lanes.push_back(static_cast<int>(std::lround(jelly.x() / (width / 5))));
                }
                // Well in sight means y between 144 and 432. The first match is kept, while the
                // loop still goes on to record the other newcomers.
                if (!found && jelly.y() > 0.2 * height && jelly.y() < 0.6 * height) found = jelly;
            }
            before = falling();
            return static_cast<bool>(found);
        });
        return found;
    }
};

TEST(SplatTheShapes, AChildSplatsFifteenJelliesAndHearsEachShape) {
    Kitchen game;
    Player& child = game.child;
    EXPECT_EQ(child.heard().front(), "splat the shapes");
    child.wait(500ms);
    EXPECT_EQ(game.falling().size(), 1) << "one jelly comes at once, the next 1.2 seconds later";

    // The first jelly is already falling, so nextJelly would not report its lane.
    std::vector<int> lanes{static_cast<int>(std::lround(game.falling().front().x() / (width / 5)))};
    for (int splat = 1; splat <= 15; ++splat) {
        child.forgetSounds();
        const Clip jelly = game.nextJelly(lanes);
        // Nudged off the point that reach gives, to tell the finger's place from the jelly's own.
        const Point finger = *child.reach(jelly) + Point{7, -5};
        child.tapAt(finger);
        EXPECT_FALSE(jelly.visible());
        EXPECT_THAT(child.heard(), ElementsAre(shapeOf.at(jelly.name()), "Splat1"));

        // Each splat has its own mark, anima1 to anima15 in the order of the taps.
        const Clip mark = game["anima" + std::to_string(splat)];
        EXPECT_TRUE(mark.visible());
        EXPECT_EQ(mark.position(), finger) << "the mark is left where the finger went down";
        EXPECT_NEAR(mark.height(), 0.3 * height, 1);
        EXPECT_TRUE(mark.tint());
    }
    EXPECT_TRUE(game.falling().empty());
    EXPECT_TRUE(game.home.visible()) << "until the last word has been said";
    EXPECT_FALSE(game["victoryAnimation"].visible());
    // Starts at 1 because each lane is compared with the one before: no lane comes twice running,
    // and launches keep to lanes 1 to 4, x from 256 to 1024.
    for (std::size_t launch = 1; launch < lanes.size(); ++launch) {
        EXPECT_NE(lanes[launch], lanes[launch - 1]);
        EXPECT_THAT(lanes[launch], testing::AllOf(testing::Ge(1), testing::Le(4)));
    }

    child.waitToHear("Cheerkids1");
    EXPECT_FALSE(game.home.visible());
    EXPECT_TRUE(game["victoryAnimation"].visible());
    EXPECT_EQ(child.timesHeard("BalloonBurst2"), 1);
    child.waitToHear("Amazing!");
    // With the 200 ms below, this places the finish between 1.9 and 2.1 seconds after the last
    // word.
    child.wait(1900ms);
    EXPECT_FALSE(game.finished());
    child.wait(200ms);
    EXPECT_TRUE(game.finished());
    EXPECT_TRUE(game.falling().empty());
}

TEST(SplatTheShapes, MarksFadeOnlyWhileAnotherIsPlayingOnceTheFirstHasSettled) {
    Kitchen game;
    std::vector<int> lanes;
    game.child.tap(game.nextJelly(lanes));
    const Clip first = game["anima1"];
    game.child.wait(2s);
    EXPECT_TRUE(first.visible());
    EXPECT_EQ(first.alpha(), 1) << "nothing fades before the first mark has settled";
    EXPECT_TRUE(first.atLastFrame());

    game.child.tap(game.nextJelly(lanes));
    game.child.wait(2s);
    const Clip second = game["anima2"];
    // A mark loses 0.02 of its alpha per frame while another plays, over one step fewer than it
    // has frames: 21 frames would take off 0.4 and leave 0.6. The tolerance allows one step either
    // way.
    const double fadedWhileItPlayed = 0.02 * (second.totalFrames() - 1);
    EXPECT_NEAR(first.alpha(), 1 - fadedWhileItPlayed, 0.021) << "and not after it has settled";
    EXPECT_DOUBLE_EQ(second.alpha(), first.alpha()) << "a new mark fades as it plays";
}

struct Park : GameSession {
    Park() : GameSession("PreK_SplatTheNumbers") {
        // Waits for the jelly to exist, not to be visible.
        child.waitUntil([this] { return root && root.find("jelly1"); });
    }
    Clip jelly(int number) const { return root["jelly" + std::to_string(number)]; }
    Clip hand() const { return root["tapHand"]; }
    // The same lane sum as in Kitchen: 256 to a lane.
    int lane(int number) const {
        return static_cast<int>(std::lround(jelly(number).x() / (width / 5)));
    }
};

TEST(SplatTheNumbers, TheNumbersComeInOrderAndTheFirstWaitsUnderTheHand) {
    Park game;
    Player& child = game.child;
    EXPECT_THAT(child.heard(), testing::Contains("splat the numbers"));
    EXPECT_TRUE(game["back"].visible());
    child.wait(150ms);
    ASSERT_TRUE(game.jelly(1).visible());
    EXPECT_FALSE(game.hand().visible());
    child.tap(game.jelly(1));
    EXPECT_TRUE(game.jelly(1).visible()) << "nothing can be splatted before the hand shows";

    child.waitUntil([&] { return game.hand().visible(); });
    // It stops a third of the way down, at 240, give or take the 12 of one falling step.
    EXPECT_NEAR(game.jelly(1).y(), height / 3, height / 60);
    EXPECT_EQ(game.hand().position(), game.jelly(1).position());
    const double waitingAt = game.jelly(1).y();
    child.wait(10s);
    EXPECT_EQ(game.jelly(1).y(), waitingAt) << "it waits for as long as it takes";
    EXPECT_TRUE(game.jelly(1).visible());

    child.forgetSounds();
    for (int number = 1; number <= 10; ++number) {
        child.tap(game.jelly(number));
        EXPECT_FALSE(game.jelly(number).visible());
        EXPECT_FALSE(game.hand().visible());
        // The next number shows in the very moment of the splat. After 10 there is none, so the
        // index stays at 10 and that jelly must be hidden.
        EXPECT_EQ(game.jelly(number + 1 - (number == 10)).visible(), number < 10);
        child.wait(200ms);
    }
    EXPECT_THAT(child.heard(), ElementsAre("1", "Splat1", "2", "Splat1", "3", "Splat1", "4",
                                           "Splat1", "5", "Splat1", "6", "Splat1", "7", "Splat1",
                                           "8", "Splat1", "9", "Splat1", "10", "Splat1"));
    child.waitToHear("Amazing!");
    // Places the finish between 2.9 and 3.1 seconds after the last word.
    child.wait(2900ms);
    EXPECT_FALSE(game.finished());
    child.wait(200ms);
    EXPECT_TRUE(game.finished());
}

TEST(SplatTheNumbers, ANumberLeftAloneComesAgainAndFallsSlowlyOnceOneHasFallenOut) {
    Park game;
    Player& child = game.child;
    child.waitUntil([&] { return game.hand().visible(); });
    child.tap(game.jelly(1));
    // Read now, because the number changes lanes when it comes again.
    const int firstLane = game.lane(2);

    child.wait(3400ms);
    EXPECT_FALSE(game.jelly(2).visible()) << "it has fallen out, and waits to come again";
    child.wait(200ms);
    ASSERT_TRUE(game.jelly(2).visible()) << "3.5 seconds after its launch";
    EXPECT_NE(game.lane(2), firstLane);
    const double slowFrom = game.jelly(2).y();
    child.wait(1s);
    // 324 in a second, or 10.8 in each of 30 steps.
    EXPECT_NEAR(game.jelly(2).y() - slowFrom, 30 * 0.015 * height, 1) << "after a fall-out";

    child.tap(game.jelly(2));
    child.wait(300ms);
    const double fastFrom = game.jelly(3).y();
    child.wait(1s);
    // 360 in a second, or 12 a step: a splat brings back the faster fall.
    EXPECT_NEAR(game.jelly(3).y() - fastFrom, 30 * height / 60, 1) << "after a splat";
}

}  // namespace
}  // namespace vombu::test
