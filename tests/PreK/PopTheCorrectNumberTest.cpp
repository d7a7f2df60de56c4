/*
 * Plays the balloon game, in which the child pops the balloons that carry the number asked for,
 * and checks the rounds, the mistakes and the layout on several screen sizes. The Funfair helper
 * reads the question and the balloon texts from the stage and sorts the balloons into right and
 * wrong. waitForRise has to come before the taps of a round, and the SfxWindChime1 sound marks the
 * round as won.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

struct Funfair : GameSession {
    explicit Funfair(const Conditions& conditions = {})
        : GameSession("PreK_PopTheCorrectNumber", conditions) {
        child.waitUntil([this] { return root && root.find("Problem"); });
    }

    // The text looks like "7 ?". stoi reads the leading digits and ignores the rest, so this gives
    // 7.
    int asked() const { return std::stoi(root["Problem.queText"].text()); }
    std::vector<Clip> balloons() const { return root.childrenContaining("Balloon"); }
    std::vector<Clip> balloons(bool rightOnes) const {
        std::vector<Clip> some = balloons();
        std::erase_if(some, [&](const Clip& balloon) {
            // Drops a balloon when its match differs from what was asked for. With 7 asked and the
            // right ones wanted, a 3 compares as false against true and goes.
            return (std::stoi(balloon["Inside1.Inside2.balloonText"].text()) == asked()) !=
                   rightOnes;
        });
        return some;
    }
    void waitForRise() {
        child.waitUntil([this] {
            // front() needs at least one right balloon. The full game below expects four or more
            // in each round.
            const Clip balloon = balloons(true).front();
            return balloon.listensFor(Pointer::press) && balloon["Inside1"].playing();
        });
    }
    void winRound() {
        // Clears the chime of the round before, so that it cannot pass for this one's.
        child.forgetSounds();
        for (const Clip& balloon : balloons(true)) child.tap(balloon);
        child.waitToHear("SfxWindChime1");
    }
};

TEST(PopTheCorrectNumber, AChildPopsEachNumberFromOneToTen) {
    Funfair game;
    Player& child = game.child;
    const std::string first = std::to_string(game.asked());
    EXPECT_EQ(game["Problem.queText"].text(), first + " ?");
    child.wait(800ms);
    EXPECT_FALSE(child.reach(game.balloons().front())) << "it is still rising";
    child.waitToHear(first);
    EXPECT_THAT(child.heard(), ElementsAre("tap on the number", "Bg4", first));

    std::vector<int> asked;
    // The largest number of right balloons in any round. A single round may have just four, so the
    // check for extra ones is made over all ten.
    std::size_t mostRight = 0;
    for (int round = 1; round <= 10; ++round) {
        game.waitForRise();
        child.wait(2s);
        asked.push_back(game.asked());
        const std::vector<Clip> right = game.balloons(true);
        EXPECT_GE(right.size(), 4);
        mostRight = std::max(mostRight, right.size());

        child.forgetSounds();
        for (const Clip& balloon : right) {
            // Pops slowly in even rounds and quickly in odd ones, so both paces are covered.
            child.wait(round % 2 == 0 ? 1000ms : 100ms);
            // Stands before each tap, the last one included, so the round must not count as won
            // while a right balloon is left.
            EXPECT_EQ(child.timesHeard("SfxWindChime1"), 0);
            child.tap(balloon);
            EXPECT_FALSE(balloon.visible());
            EXPECT_EQ(game["blast"].position(), balloon.position());
        }
        child.waitToHear("SfxWindChime1");
        EXPECT_EQ(child.timesHeard(std::to_string(game.asked())), right.size());
        EXPECT_EQ(child.timesHeard("BalloonBurst2"), right.size());
        // No balloon takes presses any more once the round is won, and the home button alone still
        // does.
        EXPECT_THAT(child.listening(), ElementsAre(game.home));
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_GT(mostRight, 4) << "other balloons may draw the number too";

    child.waitToHear("Cheerkids1");
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
}

TEST(PopTheCorrectNumber, AWrongBalloonAnswersEveryTapUntilItHasGone) {
    Funfair game;
    game.waitForRise();
    const Clip wrong = game.balloons(false).at(0);
    game.child.tap(wrong);
    game.child.wait(300ms);
    // The balloon is tapped again 300 ms later, away from its centre, to show that it still
    // answers and that the mark moves to the point of the tap.
    game.child.tapAt(wrong.position() + Point{5, 9});
    EXPECT_EQ(game.child.timesHeard("UhohLady1"), 2);
    EXPECT_EQ(game["wrong"].position(), wrong.position() + (Point{5, 9}));
    game.child.wait(1s);
    EXPECT_FALSE(wrong.visible());
    EXPECT_FALSE(game["wrong"].visible());
    game.winRound();
}

TEST(PopTheCorrectNumber, AMistakeAtTheVeryEndOfARoundCostsTheNextRoundNoBalloon) {
    Funfair game;
    game.waitForRise();
    for (const Clip& balloon : game.balloons(true)) game.child.tap(balloon);
    // The wrong balloons are tapped after the last right one but before the chime, so their
    // mistakes are still running when the round ends.
    for (const Clip& balloon : game.balloons(false)) game.child.tap(balloon);
    game.child.waitToHear("SfxWindChime1");
    game.waitForRise();
    // Gives whatever those mistakes left running time to act on the new balloons, which must all
    // stay within reach.
    game.child.wait(5s);
    for (const Clip& balloon : game.balloons()) EXPECT_TRUE(game.child.reach(balloon));
}

TEST(PopTheCorrectNumber, BalloonsRestInARowAndClearOfEachOther) {
    for (const auto& [shape, size] : shapes) {
        SCOPED_TRACE(shape);
        Funfair game({.size = size});
        game.waitForRise();
        const std::vector<Clip> row = game.balloons();
        const auto room = [&](std::size_t index) {
            return row[index]["Inside1.Inside2.hitObject"];
        };
        for (std::size_t index = 0; index < row.size(); ++index) {
            // The row runs from right to left in equal steps. On a width of 1280 with 7 balloons,
            // index 0 stands at 1120 and index 6 at 160.
            EXPECT_NEAR(row[index].x(), size.width * (row.size() - index) / (row.size() + 1), 0.01);
            // Five heights, 72 apart, and the same on each screen shape.
            EXPECT_THAT(row[index].y(), testing::AnyOf(288, 360, 432, 504, 576));
            // The index is tested first because there is no neighbour before 0, where index - 1
            // would wrap to a huge number.
            EXPECT_FALSE(index > 0 && room(index).overlaps(room(index - 1)));
        }
    }
}

TEST(PopTheCorrectNumber, GoesOnWhenNoHeightIsClear) {
    Funfair game;
    game.waitForRise();
    // The question is enlarged once the first balloons are up, so it is the next round that has to
    // place its balloons with no clear height. Winning that round too shows that the game did not
    // get stuck.
    game["Problem"].scaleBy(30);
    game.winRound();
    game.waitForRise();
    game.winRound();
}

}  // namespace
}  // namespace vombu::test
