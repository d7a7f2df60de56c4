/*
 * Plays the bridge game as a child would, with drags, presses and waits, and checks the frames,
 * positions, visibility and sounds that follow. The Bridge helper keeps no state of its own: it
 * reads the gap, the look that mends it and the fitting answer afresh from the clips on each call.
 * Those readings need a broken plank on show, so a test takes the clips and looks it wants before
 * it mends the bridge. A round runs from waitForTheBridge through a drag to waitForTheMeal, after
 * which the next bridge slides in.
 */
#include <gmock/gmock.h>

#include "common/Sounds.hpp"
#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr int brokenFrame = 1;
constexpr double screenWidth = 1280;  // as a session opens by default

struct Bridge : GameSession {
    explicit Bridge(std::uint64_t seed = 1) : GameSession("PreK_PatternBridge", {.seed = seed}) {
        // The root is tested before find is called on it, since it can still be empty while the
        // game loads. The accessors below rely on this wait having finished.
        child.waitUntil([this] { return root && root.find("mainMovieClip"); });
    }

    Clip scene() const { return root["mainMovieClip"]; }
    Clip mouse() const { return root["mouse1"]; }
    // Callers treat an index in this list as a place along the bridge, so the order of the planks
    // matters.
    std::vector<Clip> planks() const { return scene()["container"].childrenContaining("mis"); }
    Clip answer(int number) const { return scene()["anscontainer.A" + std::to_string(number)]; }
    int look(const Clip& answer) const { return answer["n"].currentFrame(); }
    // The gap is the one broken plank; its look is the one of the plank two along.
    int gapIndex() const {
        const std::vector<Clip> row = planks();
        for (std::size_t index = 0; index < row.size(); ++index) {
            if (row[index].currentFrame() == brokenFrame) return static_cast<int>(index);
        }
        // No plank is broken, as after a mend. gap() turns this -1 into a huge unsigned index, and
        // at() then throws std::out_of_range instead of giving some plank.
        return -1;
    }
    Clip gap() const { return planks().at(gapIndex()); }
    // Looks alternate along the bridge, so a plank two places away has the missing look: gap 3
    // reads plank 1, and gap 1 has no plank two before it and reads plank 3. Without a broken
    // plank the index is -1 and plank 1 is read, so call this before the mend.
    int rightLook() const {
        const std::vector<Clip> row = planks();
        const int index = gapIndex();
        return row.at(index >= 2 ? index - 2 : index + 2).currentFrame();
    }
    // Takes it that just one of the two answers fits. If the right look is 4 and answer 1 shows 3,
    // the inner comparison is false, so asking for the right one gives answer 2 and asking for the
    // wrong one gives answer 1.
    Clip answerWithLook(bool right) const {
        return (look(answer(1)) == rightLook()) == right ? answer(1) : answer(2);
    }
    // The scene rests with its x at exactly 640, half of 1280, so the smallest offset during a
    // slide counts as moving.
    bool still() const { return scene().x() == screenWidth / 2; }
    void waitForTheBridge() {
        // Standing still is not enough, because a mended bridge stands still too during the meal.
        // Asking for a gap makes the wait run on to the next bridge.
        child.waitUntil([this] {
            return still() && gapIndex() >= 0 && answer(1).listensFor(Pointer::press) &&
                   child.reach(answer(1)) && child.reach(answer(2));
        });
    }
    void waitForTheMeal() {
        child.waitUntil([this] { return mouse().currentFrame() == 3; });
    }
};

TEST(PatternBridge, FiveBridgesMendedByHandWithOneMistakeEndTheGame) {
    Bridge game;
    Player& child = game.child;
    // Praise may come from entries 2 to 9 of victoryArray, eight in all, since the end of the
    // range is not included.
    const std::vector<std::string_view> allowedPraise(victoryArray.begin() + 2,
                                                      victoryArray.begin() + 10);
    int prompts = 0;
    // Adds the prompts heard so far to the total before the sounds are cleared. Calling
    // forgetSounds directly in this test would lose them from the count.
    const auto forget = [&] {
        prompts += child.timesHeard("Fix the broken bridge");
        child.forgetSounds();
    };
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        game.waitForTheBridge();
        const std::vector<Clip> row = game.planks();
        const int gap = game.gapIndex();
        EXPECT_GT(gap, 0) << "never the first plank";
        EXPECT_LT(gap, static_cast<int>(row.size()) - 1) << "never the last";
        // The first two planks set the pattern for the rest, even places like a and odd places
        // like b. With a at 2 and b at 3, a row of five with its gap at index 3 reads 2 3 2 1 2,
        // and the gap is skipped.
        const int a = row[0].currentFrame(), b = row[1].currentFrame();
        EXPECT_NE(a, b);
        for (std::size_t index = 0; index < row.size(); ++index) {
            if (static_cast<int>(index) != gap) {
                EXPECT_EQ(row[index].currentFrame(), index % 2 == 0 ? a : b);
            }
        }
        const Clip wrong = game.answerWithLook(false), right = game.answerWithLook(true);
        // The wrong plank has neither look of this bridge, so it would fit nowhere in the row.
        EXPECT_NE(game.look(wrong), a);
        EXPECT_NE(game.look(wrong), b);

        if (round == 1) {
            const Point home = wrong.position();
            forget();
            child.drag(wrong, game.gap());
            // The sounds were cleared just before the drag, so the whole list can be compared: one
            // pick, one error and no praise.
            EXPECT_EQ(child.heard(), (std::vector<std::string>{"Sfx pick", "SfxComputerError3"}));
            EXPECT_EQ(wrong.position(), home) << "the wrong plank jumps back";
            EXPECT_EQ(game.gap().currentFrame(), brokenFrame);
        }
        forget();
        // Both are read before the drag, because afterwards no plank shows the broken frame and
        // neither could be found again.
        const Clip gapPlank = game.gap();
        const int rightLook = game.rightLook();
        child.drag(right, gapPlank);
        EXPECT_EQ(gapPlank.currentFrame(), rightLook) << "mended";
        EXPECT_FALSE(right["n"].visible());
        EXPECT_TRUE(game["ani2"].visible());
        // Counts over the full word list, so a second praise or one from outside the allowed slice
        // is noticed as well.
        int praises = 0;
        for (const std::string_view word : appreciationWords) {
            const int times = child.timesHeard(word);
            praises += times;
            if (times > 0) {
                EXPECT_THAT(allowedPraise, testing::Contains(word));
            }
        }
        EXPECT_EQ(praises, 1);
        EXPECT_EQ(child.timesHeard("SfxWindChime1"), 1);

        game.waitForTheMeal();
        EXPECT_FALSE(game.scene()["cheese"].visible());
        // The cheese lies inside the scene and the mouse directly under the root, so the cheese's
        // place is taken in stage coordinates before the two are compared.
        EXPECT_NEAR(game.mouse().x(), game.scene()["cheese"].stagePosition().x, 1)
            << "the mouse eats at the cheese";
        EXPECT_EQ(game.home.visible(), round < 5);
        EXPECT_EQ(game["ani1"].visible(), round == 5);
        if (round < 5) {
            // Once the bridge starts to leave, the meal is over and its sounds can be counted.
            // They are counted from the forget before the mend.
            child.waitUntil([&] { return !game.still(); });
            EXPECT_EQ(child.timesHeard("EatingSwallowing1"), 1);
            EXPECT_EQ(child.timesHeard("MouseSqueaks2"), 1);
        }
    }
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    // Adds what was heard since the last round's forget to prompts. It has to come after the
    // Cheerkids1 check, which needs those sounds.
    forget();
    EXPECT_EQ(prompts, 1) << "the prompt is round 1's only";
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

TEST(PatternBridge, OnlyTheRightPlankPressedBeforeTheFirstMendBlinksInTheGap) {
    Bridge game;
    Player& child = game.child;
    game.waitForTheBridge();
    EXPECT_EQ(child.timesHeard("Fix the broken bridge"), 1);
    const int right = game.rightLook();
    const auto framesWhileHeld = [&](const Clip& answer) {
        // The gap is fetched before the press, since a blink takes the plank off the broken frame
        // and gap() would then find nothing.
        const Clip gap = game.gap();
        const Point grip = *child.reach(answer);
        child.press(grip);
        // Five readings in all, one at the press and then one after each 100 ms, up to 400 ms.
        std::vector<int> frames{gap.currentFrame()};
        for (int tick = 0; tick < 4; ++tick) {
            child.wait(100ms);
            frames.push_back(gap.currentFrame());
        }
        child.release(grip);
        return frames;
    };
    EXPECT_THAT(framesWhileHeld(game.answerWithLook(false)), testing::Each(brokenFrame));
    // The right look shows at 0 and 200 ms and the broken frame at 100, 300 and 400 ms, so the
    // hint blinks twice and then stops although the plank is still held.
    EXPECT_EQ(framesWhileHeld(game.answerWithLook(true)),
              (std::vector<int>{right, brokenFrame, right, brokenFrame, brokenFrame}));
    EXPECT_EQ(game.gap().currentFrame(), brokenFrame) << "a release ends the blink";

    child.drag(game.answerWithLook(true), game.gap());
    game.waitForTheMeal();
    game.waitForTheBridge();
    EXPECT_THAT(framesWhileHeld(game.answerWithLook(true)), testing::Each(brokenFrame))
        << "no hint after the first mend";
}

TEST(PatternBridge, TheRightPlankLetGoBesideTheGapOrTappedGoesBack) {
    Bridge game;
    Player& child = game.child;
    game.waitForTheBridge();
    const Clip right = game.answerWithLook(true);
    const Point home = right.position();
    const Point grip = *child.reach(right);
    child.forgetSounds();
    child.tapAt(grip);
    EXPECT_EQ(child.heard(), (std::vector<std::string>{"Sfx pick", "SfxComputerError3"}));
    EXPECT_EQ(right.position(), home);
    // The same grip works again because the plank has gone back home. The drag keeps its x and
    // ends at y 20.
    child.drag(grip, {grip.x, 20});
    EXPECT_EQ(child.timesHeard("SfxComputerError3"), 2) << "above the bridge";
    EXPECT_EQ(right.position(), home);
    EXPECT_EQ(game.gap().currentFrame(), brokenFrame);
}

TEST(PatternBridge, TheRightPlankStandsOnEitherSide) {
    int leftTimes = 0;
    constexpr int games = 24;
    for (std::uint64_t seed = 1; seed <= games; ++seed) {
        Bridge game(seed);
        game.waitForTheBridge();
        const Clip other = game.answerWithLook(false);
        leftTimes += game.answerWithLook(true).x() < other.x() ? 1 : 0;
    }
    // Over seeds 1 to 24 the right plank must be on the left between 5 and 19 times, which leaves
    // room for chance but not for a side that is nearly fixed.
    EXPECT_GT(leftTimes, 4);
    EXPECT_LT(leftTimes, games - 4);
}

// The answers take presses while the next bridge slides in; the mouse waits for it to stop.
TEST(PatternBridge, APlankPutInWhileTheBridgeSlidesInSendsTheMouseToTheCheeseOnceItStops) {
    Bridge game;
    Player& child = game.child;
    game.waitForTheBridge();
    child.drag(game.answerWithLook(true), game.gap());
    game.waitForTheMeal();
    child.waitUntil([&] {
        // A scene x below 1920 is less than one screen to the right of its resting place at 640.
        // gap() comes last because it throws when no plank is broken, so the other conditions have
        // to hold first.
        return !game.still() && game.scene().x() < 1.5 * screenWidth &&
               game.answer(1).listensFor(Pointer::press) && child.reach(game.answer(1)) &&
               child.reach(game.answer(2)) && game.gap().stageBox().right() < screenWidth;
    });
    // The gap moves on every frame, so the plank goes there in one step.
    const Clip gap = game.gap();
    const int rightLook = game.rightLook();
    child.press(*child.reach(game.answerWithLook(true)));
    // Measured after the press, so that it is the gap's latest place. No wait may come between
    // this and the release, or the bridge would slide on from under the plank.
    const Point gapMiddle = gap.stageBox().centre();
    child.move(gapMiddle);
    child.release(gapMiddle);
    EXPECT_EQ(gap.currentFrame(), rightLook);
    EXPECT_FALSE(game.still()) << "mended while it was still moving";
    game.waitForTheMeal();
    EXPECT_TRUE(game.still());
    EXPECT_NEAR(game.mouse().x(), game.scene()["cheese"].stagePosition().x, 1);
}

TEST(PatternBridge, LeavingWhileHoldingAPlankOrDuringTheScrollStopsEverything) {
    Bridge holding;
    holding.waitForTheBridge();
    // Fetched before the press for the same reason as above: the hint changes the frame by which
    // the gap is found.
    const Clip gap = holding.gap();
    holding.child.press(*holding.child.reach(holding.answerWithLook(true)));
    holding.leave();
    const int shown = gap.currentFrame();
    // Drops the pick sound of the press, so whatever is heard from here on came after leaving.
    holding.child.forgetSounds();
    holding.child.wait(500ms);
    holding.child.release({0, 0});
    EXPECT_EQ(gap.currentFrame(), shown) << "no blink tick";
    EXPECT_TRUE(holding.child.heard().empty()) << "no release handled";

    Bridge scrolling;
    scrolling.waitForTheBridge();
    scrolling.child.drag(scrolling.answerWithLook(true), scrolling.gap());
    scrolling.waitForTheMeal();
    scrolling.child.waitUntil([&] { return !scrolling.still(); });
    scrolling.leave();
    // Both places are read right after leaving and compared exactly a second later, so even a
    // small further step of the slide fails the test.
    const double sceneX = scrolling.scene().x(), mouseX = scrolling.mouse().x();
    scrolling.child.wait(1s);
    EXPECT_EQ(scrolling.scene().x(), sceneX);
    EXPECT_EQ(scrolling.mouse().x(), mouseX);
}

}  // namespace
}  // namespace vombu::test
