/*
 * Drives the hidden-numbers game, in which five copies of the round's number are found in each of
 * ten rounds over three pictures. One test plays it all, two pin down the timing of twinkle, pop
 * and cheer, and the last measures the layout without playing. The helpers look clips up by name,
 * and a number's look is the frame of its inner clip "n".
 */
#include <gmock/gmock.h>

#include <span>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

enum Look { twinkling = 1, popping = 2, resting = 3 };

std::vector<Clip> numbersOf(const GameSession& game) {
    return game["mainMovieClip"].childrenContaining("num");
}

int lookOf(const Clip& number) {
    return number["n"].currentFrame();
}

TEST(HiddenNumbers, AChildFindsOneToTen) {
    GameSession game("PreK_HiddenNumbers");
    Player& child = game.child;
    child.wait(1s);
    // A tap near the left edge must add no sound to the two expected below.
    child.tapAt({5, 400});
    EXPECT_THAT(child.heard(), testing::ElementsAre("find the hidden numbers", "Bg3"));

    std::string pictures;
    for (int round = 1; round <= 10; ++round) {
        pictures += std::to_string(game.root.currentFrame());
        child.forgetSounds();
        for (const Clip& number : numbersOf(game)) {
            EXPECT_EQ(number.currentFrame(), round);
            // The number leaves its place once tapped, so the place is kept for a second tap
            // there, which must not count: the word is still heard five times, not more.
            const Point place = number.stagePosition();
            child.tap(number);
            child.tapAt(place);
            child.wait(200ms);
        }
        child.waitToHear("Cheerkids1");
        EXPECT_EQ(child.timesHeard(std::to_string(round)), 5);
        // Five finds give 15 pops in all, as when the first brings one, the second two, and so on.
        EXPECT_EQ(child.timesHeard("BubblePop1"), 1 + 2 + 3 + 4 + 5);
        EXPECT_EQ(game.home.visible(), round < 10);
        // The whistle marks the change of round; without this wait the next pass would read the
        // old picture and numbers.
        if (round < 10) child.waitToHear("Whistle19");
    }
    EXPECT_EQ(pictures, "1231231231");
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesHeard("Whistle17"), 0);
}

TEST(HiddenNumbers, ATapPutsOffTheTwinkleUntilThreeSecondsAfterThePop) {
    GameSession game("PreK_HiddenNumbers");
    const std::vector<Clip> numbers = numbersOf(game);
    game.child.wait(3100ms);
    EXPECT_EQ(lookOf(numbers[1]), twinkling);
    game.child.tap(numbers[0]);
    game.child.waitToHear("BubblePop1");
    EXPECT_EQ(numbers[0].y(), -172);
    EXPECT_EQ(lookOf(numbers[0]), popping);
    // Checks at 2.9 and 3.1 seconds after the pop enclose the three seconds.
    game.child.wait(2900ms);
    EXPECT_EQ(lookOf(numbers[1]), resting);
    game.child.wait(200ms);
    EXPECT_EQ(lookOf(numbers[1]), twinkling);
}

// The last tap comes at moments all through a flight, a pop, the wait and the twinkle after it.
TEST(HiddenNumbers, TheRoundEndsWheneverTheLastNumberIsTapped) {
    // A fresh game is played for each pause, four frames longer than the last.
    for (Frames pause{0}; pause < 7s; pause += Frames(4)) {
        SCOPED_TRACE(pause.count());
        GameSession game("PreK_HiddenNumbers");
        const std::vector<Clip> numbers = numbersOf(game);
        // Four of the five are tapped at once, which leaves numbers.back() for the tap under test.
        for (const Clip& number : std::span(numbers).first(4)) game.child.tap(number);
        for (Frames waited{0}; waited < pause; ++waited) game.screen.tick();
        game.child.tap(numbers.back());
        // Whatever the pause, the cheer must fall between 2.9 and 3.2 seconds after the last tap.
        game.child.wait(2900ms);
        ASSERT_EQ(game.child.timesHeard("Cheerkids1"), 0);
        game.child.wait(300ms);
        ASSERT_EQ(game.child.timesHeard("Cheerkids1"), 1);
    }
}

TEST(HiddenNumbers, EverySpotCanBeReachedOnTheNarrowestScreenAndLiesBelowThePops) {
    GameSession game("PreK_HiddenNumbers", {.size = shapes[0].size});
    for (int picture = 1; picture <= 3; ++picture) {
        game.root.gotoAndStop(picture);
        const std::vector<Clip> spots = game["mainMovieClip"].childrenContaining("obj");
        for (const Clip& spot : spots) {
            SCOPED_TRACE(spot.path() + " of picture " + std::to_string(picture));
            EXPECT_LE(std::abs(spot.x()), 380);
            EXPECT_THAT(spot.y(), testing::AllOf(testing::Gt(-130), testing::Lt(275)));
            for (const Clip& other : spots) {
                const Point gap = other.position() - spot.position();
                // Two spots need 80 units between them along one axis at least: a gap of (80, 10)
                // passes, (79, 79) does not. A spot is not measured against itself.
                EXPECT_TRUE(other == spot || std::max(std::abs(gap.x), std::abs(gap.y)) >= 80);
            }
        }
    }
}

}  // namespace
}  // namespace vombu::test
