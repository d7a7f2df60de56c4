/*
 * Plays the bubble walk through a simulated child and checks its five rounds, its powers, its two
 * rows of bubbles and what is left after leaving. The session struct starts the game and tells
 * what could be pressed now, how far the walk moves in a frame and how many bubbles show. The
 * tests turn those answers into taps, then compare sounds, frames and visibility. Looking does not
 * move time, so a loop that skips a bubble has to wait a frame itself. Sounds gather until they
 * are forgotten, so they are cleared before the tap whose sounds are checked.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr double width = 1280, height = 720;
const char* const shapes[] = {"circle", "square", "rectangle", "triangle", "oval"};

struct Promenade : GameSession {
    explicit Promenade(std::uint64_t seed = 1)
        : GameSession("PreK_PopTheShapeBubbles", {.seed = seed}) {
        // root may still be empty at first, so it is tested before it is searched. The helpers
        // below look into it without that test, which this wait makes possible.
        child.waitUntil([this] { return root && root.find("loadscr"); });
    }

    // Whatever takes a press now and is well in sight: a bubble of the walk, or one of a power.
    std::vector<Clip> poppable() const {
        std::vector<Clip> found;
        const auto consider = [&](const Clip& clip) {
            const Rect box = clip.stageBox();
            const Point middle = box.centre();
            // The centre must lie between x 192 and 1152 and between y 72 and 648. That leaves
            // room for the frame that passes when the pace is measured between choosing a bubble
            // and tapping it.
            if (clip.visible() && clip.listensFor(Pointer::press) && middle.x > 0.15 * width &&
                middle.x < 0.9 * width && middle.y > 0.1 * height && middle.y < 0.9 * height &&
                child.reach(clip)) {
                found.push_back(clip);
            }
        };
        for (const Clip& clip : root.children()) {
            // These clips are holders: their children are candidates while the holder shows, and
            // the holder itself is never one.
            if (clip.nameContains("execute_infinite")) {
                if (clip.visible()) std::ranges::for_each(clip.children(), consider);
            } else {
                consider(clip);
            }
        }
        return found;
    }

    Clip waitForBig() {
        child.waitUntil([this] {
            return root["big"].visible() && root["big"].listensFor(Pointer::press) &&
                   child.reach(root["big"]);
        });
        return root["big"];
    }

    // How far the walk goes in a frame, by the tiles that did not wrap in it.
    double pace() {
        // A tile that wraps jumps back to the right, which gives a step far below zero. With at
        // most one wrap in the frame, the middle of the three sorted steps is a true one: -1270,
        // 10, 10 gives 10. Measuring uses up a frame of the game.
        std::vector<double> before;
        for (const char* tile : {"bg1", "bg2", "bg3"}) before.push_back(root[tile].x());
        child.wait(Frames(1));
        std::vector<double> steps;
        for (int index = 0; const char* tile : {"bg1", "bg2", "bg3"}) {
            steps.push_back(before[index++] - root[tile].x());
        }
        std::ranges::sort(steps);
        return steps[1];
    }

    int poolOnScreen() const {
        return static_cast<int>(
            std::ranges::count_if(root.childrenContaining("bubble"),
                                  [](const Clip& bubble) { return bubble.visible(); }));
    }
};

TEST(PopTheShapeBubbles, AChildPopsFiveRoundsOfShapesInOrderAndEveryPowerDoesItsPart) {
    Promenade game(3);
    Player& child = game.child;
    EXPECT_THAT(child.heard(), testing::Contains("pop the bubbles"));
    // A tap on the promenade, where nothing is, does nothing.
    child.tapAt({0.6 * width, 0.85 * height});

    std::vector<int> roundShapes;
    std::vector<std::string> powersSeen;
    while (!game.finished()) {
        // The wait must also end when the game does, since no bubble need come after that. The
        // check below then keeps front() off an empty list.
        child.waitUntil([&] { return game.finished() || !game.poppable().empty(); });
        if (game.finished()) break;
        const Clip bubble = game.poppable().front();
        const std::string name = bubble.name();
        child.forgetSounds();
        if (name == "big") {
            roundShapes.push_back(bubble.currentFrame());
            child.tap(bubble);
            // Frames count from 1 and the array from 0, so frame 3 is shapes[2], the rectangle.
            EXPECT_THAT(child.heard(), testing::Contains(shapes[bubble.currentFrame() - 1]));
            continue;
        }
        // The power checks compare with this frame and this pace, so both are read before the tap.
        const int frame = bubble.currentFrame();
        const double before = game.pace();
        child.tap(bubble);
        if (name == "power_speed") {
            // A step of 10 has to become 25, give or take 1.5. The second reading comes just past
            // three seconds, when the step must be back at 10.
            EXPECT_NEAR(game.pace(), 2.5 * before, 1.5) << "the whole walk goes faster";
            child.wait(3100ms);
            EXPECT_NEAR(game.pace(), before, 1.5) << "for three seconds";
        } else if (name == "power_huge") {
            EXPECT_FALSE(child.heard().empty());
            EXPECT_EQ(child.timesHeard("BubblePop1") + child.timesHeard("BubblePop2") +
                          child.timesHeard("BubblePop3"),
                      0);
            EXPECT_TRUE(game["execute_huge"].visible());
            EXPECT_EQ(game["execute_huge"].currentFrame(), frame) << "it shows the bubble's shape";
        } else if (name == "execute_huge") {
            EXPECT_EQ(child.timesHeard("Waterdrop1"), 1);
        } else if (name == "power_infinite") {
            // The bubble's frame picks the holder: frame 2 must bring up execute_infinite_2, whose
            // children poppable() then offers.
            EXPECT_TRUE(game["execute_infinite_" + std::to_string(frame)].visible());
        }
        if (name.starts_with("power")) powersSeen.push_back(name);
    }
    EXPECT_EQ(roundShapes, (std::vector<int>{1, 2, 3, 4, 5}));
    // Powers may come repeatedly and in any order, so each of the three has to appear at least
    // once. execute_huge does not start with "power" and stays out of the list.
    EXPECT_THAT(powersSeen, testing::IsSupersetOf({"power_speed", "power_huge", "power_infinite"}));
    EXPECT_FALSE(game.home.visible());
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
}

TEST(PopTheShapeBubbles, NoBubbleComesUntilTheBigOneIsPoppedAndThenTheRowsAlternate) {
    Promenade game;
    Player& child = game.child;
    const Clip big = game.waitForBig();
    EXPECT_EQ(big.currentFrame(), 1) << "the first round is the circle's";
    child.wait(2s);
    EXPECT_EQ(game.poolOnScreen(), 0) << "while the big bubble waits";
    const double tiles = game["bg1"].x();
    child.wait(Frames(1));
    EXPECT_LT(game["bg1"].x(), tiles) << "the walk goes on";

    child.forgetSounds();
    child.tap(big);
    EXPECT_EQ(child.heard().size(), 2u) << "a pop and the shape's name";
    child.wait(Frames(1));
    std::vector<double> rows;
    Clip last;
    for (int entry = 0; entry < 3; ++entry) {
        Clip next;
        // A bubble counts as entering while it is right of x 1216. The previous one may still be
        // there, so it is ruled out, or one bubble could be recorded twice.
        child.waitUntil([&] {
            for (const Clip& bubble : game.root.children()) {
                if (bubble.visible() && bubble.listensFor(Pointer::press) &&
                    bubble.x() > 0.95 * width && bubble != last) {
                    next = bubble;
                }
            }
            return static_cast<bool>(next);
        });
        EXPECT_EQ(next.currentFrame(), 1) << "every bubble of the round is a circle";
        rows.push_back(next.y());
        last = next;
    }
    ASSERT_EQ(rows.size(), 3u);
    // y grows downwards, so the larger y of the first bubble is the lower row, about 103 pixels
    // below the second.
    EXPECT_NEAR(rows[0] - rows[1], height / 7, 1) << "the first takes the lower row";
    EXPECT_EQ(rows[2], rows[0]);
}

TEST(PopTheShapeBubbles, ARoundEndsOnlyAfterFiveCountedPops) {
    Promenade game;
    Player& child = game.child;
    child.tap(game.waitForBig());
    int popped = 0;
    while (popped < 4) {
        child.waitUntil([&] { return !game.poppable().empty(); });
        const Clip bubble = game.poppable().front();
        // These are left alone. Without the frame's wait the loop would find the same bubble at
        // the front for good.
        if (bubble.name() == "power_huge" || bubble.name().starts_with("execute")) {
            child.wait(Frames(1));
            continue;
        }
        child.tap(bubble);
        // A bubble with "theone" in its name is tapped but not counted, so the loop may make more
        // than four taps.
        if (!bubble.nameContains("theone")) ++popped;
    }
    child.wait(6s);
    EXPECT_FALSE(game["victoryAnimation"].visible()) << "four pops are not enough";
    // The condition taps in the same frame in which it finds a bubble and returns true at once, so
    // it makes just one more pop, the fifth.
    child.waitUntil([&] {
        for (const Clip& bubble : game.poppable()) {
            if (bubble.nameContains("bubble")) {
                child.tap(bubble);
                return true;
            }
        }
        return false;
    });
    child.waitUntil([&] { return game["victoryAnimation"].visible(); }, 3s);
    EXPECT_THAT(child.heard(), testing::Contains("SfxWindChime4"));
    EXPECT_EQ(game.waitForBig().currentFrame(), 2) << "then comes the square";
}

TEST(PopTheShapeBubbles, LeavingAtAnyMomentLeavesNothingRunning) {
    // Each moment gets a new game, and 0ms leaves as soon as the constructor's wait is over.
    const Millis moments[] = {0ms, 500ms, 2s, 8s, 20s};
    for (const Millis moment : moments) {
        SCOPED_TRACE(moment.count());
        Promenade game;
        game.child.wait(moment);
        game.leave();
        EXPECT_EQ(game.screen.stage().runningCount(), 0);
        EXPECT_EQ(game.screen.stage().soundCount(), 0);
    }
}

}  // namespace
}  // namespace vombu::test
