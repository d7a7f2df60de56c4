/*
 * Plays the balloon counting game in a simulated session, tapping as a child would, and checks
 * what is then seen and heard. The first test takes a single session through seven rounds: it
 * waits for a round, checks the layout, taps the balloons in order and waits for the monster that
 * closes the round. These steps share the player's record of sounds, so it is emptied wherever a
 * count has to start afresh. The second test opens a session of its own and looks only at the
 * hint.
 */
#include <gmock/gmock.h>

#include <map>

#include "PreK/BurstRoundsSession.hpp"
#include "common/Sounds.hpp"

namespace vombu::test {
namespace {

constexpr double W = 1280, H = 720;

// How big the balloons of a round are, whatever came before.
const std::map<int, double> sizeFor = {{4, 1.2},  {5, 1},    {6, 0.98}, {7, 0.96},
                                       {8, 0.94}, {9, 0.92}, {10, 0.9}};

struct Balloons : BurstRoundsSession {
    Balloons() : BurstRoundsSession("PreK_CountTheBalloons", "balloon_") {}

    // `item` is the holder, which has the balloon's colour and the round's size.
    Clip balloon(int number) const { return item(number).children().front(); }
    Point centre(int number) const { return item(number).stageBox().centre(); }
};

// The top row takes the odd one; the bottom row stands half a step to the right of it, for an
// odd count as for an even one.
void expectRows(const Balloons& game, int count) {
    // Rounding up gives the top row the extra one: 5 balloons make 3 above and 2 below. The step
    // is then 0.8 * 1280 / 3 = 341.3, so balloon 1 is expected at x = 128 + 170.7 = 298.7 and
    // balloon 4, the first below, at 128 + 341.3 = 469.3.
    const int top = (count + 1) / 2;
    // Ten is even too, yet it keeps the wider span.
    const double span = count == 4 || count == 6 || count == 8 ? 0.75 : 0.8;
    const double step = span * W / top;
    for (int place = 1; place <= count; ++place) {
        const bool onTop = place <= top;
        const double x = onTop ? 0.1 * W + (place - 0.5) * step : 0.1 * W + (place - top) * step;
        EXPECT_NEAR(game.centre(place).x, x, 1) << count << " balloons, balloon " << place;
        EXPECT_NEAR(game.centre(place).y, (onTop ? 0.45 : 0.75) * H, 1)
            << count << " balloons, balloon " << place;
    }
}

TEST(CountTheBalloons, EveryRoundSetsOutItsBalloonsAndPopsThemInsideTheirHolders) {
    Balloons game;
    Player& child = game.child;
    std::vector<int> counts, monsters;
    for (int round = 1; round <= 7; ++round) {
        game.waitForRound();
        const int count = game.roundCount();
        counts.push_back(count);
        expectRows(game, count);
        for (int number = 1; number <= count; ++number) {
            EXPECT_NEAR(game.item(number).scaleX(), sizeFor.at(count), 1e-9);
            EXPECT_NEAR(game.balloon(number).scaleX(), 1.2, 1e-9);
        }
        child.forgetSounds();
        for (int number = 1; number <= count; ++number) {
            child.tap(game.item(number));
            EXPECT_EQ(game.balloon(number)["balloon_num"].currentFrame(), number);
            EXPECT_NEAR(game.balloon(number).scaleX(), 1.5, 1e-9) << "the balloon grows";
            EXPECT_NEAR(game.item(number).scaleX(), sizeFor.at(count), 1e-9) << "not its holder";
            child.wait(400ms);
        }
        EXPECT_EQ(child.numbersHeard(), countingTo(count));
        EXPECT_EQ(child.timesHeard("BalloonBurst2"), count);

        child.waitUntil([&] { return game["bg.Monster"].visible(); });
        monsters.push_back(game["bg.Monster"].currentFrame());
        if (round == 7) {
            // At the end the praise and the cheer come as the monster arrives, with no burst.
            child.forgetSounds();
            child.waitUntil([&] { return game["bg.confity"].visible(); });
            EXPECT_FALSE(game.home.visible());
            EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
            EXPECT_EQ(child.timesHeard("BalloonBurst2"), 0);
            const std::vector<std::string> heard = child.heard();
            EXPECT_TRUE(std::ranges::any_of(heard, [](const std::string& sound) {
                return std::ranges::find(victoryArray, sound) != victoryArray.end();
            })) << "a word of praise";
        }
    }
    // The counts may come in any order, but each from 4 to 10 exactly once. The monsters have a
    // fixed order, which starts again after the fourth.
    EXPECT_THAT(counts, testing::UnorderedElementsAre(4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(monsters, testing::ElementsAre(1, 2, 3, 4, 1, 2, 3));
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
}

TEST(CountTheBalloons, TheHintPointsAtTheFirstBalloonFromAboveItsMiddle) {
    Balloons game;
    game.child.wait(1100ms);
    const Clip hand = game["bg.tapArrow"];
    ASSERT_TRUE(hand.visible());
    const Rect first = game.item(1).stageBox();
    // The hand's position is relative to the background, while stageBox is in stage coordinates,
    // so it is converted before the two are compared.
    const Point at = game.bg().localToGlobal(hand.position());
    EXPECT_NEAR(at.x, first.centre().x + first.width / 3, 1);
    // Balloon 1 stands in the top row for every count, so this height holds whichever round comes
    // first.
    EXPECT_NEAR(at.y, 0.45 * H - first.height / 8, 1);
}

}  // namespace
}  // namespace vombu::test
