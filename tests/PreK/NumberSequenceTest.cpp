/*
 * Tests two games that share one design, numbered items to be popped from 1 to 10, one with
 * bubbles and one with balloons. Rising wraps a game together with the set of items it uses, and
 * the Twin table holds what differs, so one test runs over both. The second test covers the
 * balloons alone: an early tap, and an item left unpopped until it comes round again.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr double width = 1280, height = 720;

struct Rising : GameSession {
    Rising(const std::string& name, int set) : GameSession(name), set(set) {
        // The root must exist before it can be searched for the hand.
        child.waitUntil([this] { return root && root.find("tapHand"); });
    }
    Clip item(int number, int ofSet = 0) const {
        // Zero stands for the game's own set: with set 2, item(3) is "bub2_3" and item(3, 1) is
        // "bub1_3".
        return root["bub" + std::to_string(ofSet ? ofSet : set) + "_" + std::to_string(number)];
    }
    // Three lanes of about 427 each: x 200 is lane 0, x 640 lane 1, x 1100 lane 2. The cast rounds
    // towards zero, so a slightly negative x would count as lane 0 too.
    int lane(int number) const { return static_cast<int>(item(number).x() / (width / 3)); }

    int set;
};

struct Twin {
    const char* game;
    int set, otherSet;
    const char* burst;
    Millis freeze;
};
// The freeze is how long to wait, after a first 100 ms, until the first item stands still under
// the hand.
constexpr Twin twins[] = {{"PreK_PopTheNumberBubbles", 2, 1, "BubbleBurst1", 2300ms},
                          {"PreK_PopTheNumberBalloons", 1, 2, "BalloonBurst3", 2800ms}};

TEST(PopTheNumbers, TheFirstWaitsUnderTheHandAndTheRestFollowInOrder) {
    for (const Twin& twin : twins) {
        SCOPED_TRACE(twin.game);
        Rising game(twin.game, twin.set);
        Player& child = game.child;
        child.wait(100ms);
        ASSERT_TRUE(game.item(1).visible());
        EXPECT_NE(game.lane(1), 0) << "the first never takes the left-hand lane";
        EXPECT_TRUE(game["bg" + std::to_string(twin.set)].visible());
        EXPECT_FALSE(game["bg" + std::to_string(twin.otherSet)].visible());
        // The parking place is x 0 and y -640, half the width above the top edge.
        EXPECT_EQ(game.item(1, twin.otherSet).position(), (Point{0, -width / 2}))
            << "the other set stays parked";

        child.wait(twin.freeze);
        EXPECT_TRUE(game["tapHand"].visible());
        EXPECT_EQ(game["tapHand"].position(), (Point{game.item(1).x(), height / 2}));
        // The same frame ten seconds later shows that the item does not move on by itself.
        const int waitingAt = game.item(1).currentFrame();
        child.wait(10s);
        EXPECT_EQ(game.item(1).currentFrame(), waitingAt)
            << "it waits, stopped, as long as it takes";
        EXPECT_EQ(game.item(2).y(), -width / 2) << "the next waits, parked above the screen";

        child.forgetSounds();
        std::vector<int> lanes{game.lane(1)};
        for (int number = 1; number <= 10; ++number) {
            // A launched item may not be in reach yet, so the tap waits for it.
            child.waitUntil([&] { return child.reach(game.item(number)).has_value(); });
            child.tap(game.item(number));
            EXPECT_FALSE(game["tapHand"].visible());
            EXPECT_FALSE(game.item(number)["bub"].visible());
            EXPECT_TRUE(game.item(number)["blast"].visible());
            // Read straight after the tap, because the pop launches the next item and gives it its
            // lane.
            if (number < 10) lanes.push_back(game.lane(number + 1));
        }
        for (std::size_t launch = 1; launch < lanes.size(); ++launch) {
            // Two launches in a row must not share a lane, though a lane may return later.
            EXPECT_NE(lanes[launch], lanes[launch - 1]);
        }
        std::vector<std::string> sayings;
        for (int number = 1; number <= 10; ++number) {
            // Burst and number by turns make 20 sounds; the praise and the cheer bring them to 22.
            sayings.insert(sayings.end(), {twin.burst, std::to_string(number)});
        }
        sayings.insert(sayings.end(), {"Amazing!", "Cheerkids1"});
        EXPECT_EQ(child.heard(), sayings) << "the four sounds of the tenth come together";
        EXPECT_FALSE(game.home.visible());
        child.waitUntil([&] { return game.finished(); });
        EXPECT_EQ(child.timesSent(individualContentOver), 1);
        EXPECT_FALSE(game["victoryAnimation"].visible());
    }
}

TEST(PopTheNumberBalloons, ATapBeforeTheFreezeShowsNoHandAndALeftBalloonComesAgain) {
    Rising game("PreK_PopTheNumberBalloons", 1);
    Player& child = game.child;
    EXPECT_TRUE(game["bg1"].visible());
    child.waitUntil([&] { return child.reach(game.item(1)).has_value(); });
    child.forgetSounds();
    child.tap(game.item(1));
    EXPECT_EQ(child.heard(), (std::vector<std::string>{"BalloonBurst3", "1"}));
    // Longer than the 2.8 seconds after which the hand would have shown.
    child.wait(3s);
    EXPECT_FALSE(game["tapHand"].visible()) << "the first was popped before it could wait";

    const int firstLane = game.lane(2);
    // Item 2 was launched by the pop, 3 seconds ago. At 4.9 seconds it must still be in its lane,
    // and at 5.1 in another.
    child.wait(1900ms);
    EXPECT_EQ(game.lane(2), firstLane);
    child.wait(200ms);
    EXPECT_NE(game.lane(2), firstLane) << "five seconds after its launch it comes again";
    // A low frame shows that its flight has started over.
    EXPECT_LT(game.item(2).currentFrame(), 10);
    EXPECT_GT(game.item(2).y(), height) << "from below the screen";
}

}  // namespace
}  // namespace vombu::test
