/*
 * These tests play counting games in which tapped items burst and a number is shown and spoken.
 * One test follows the asteroids game through all seven rounds, another checks the timing of its
 * hint, and a parameterised one runs the same two quick taps on three games. They wait for a round
 * to rise, forget earlier sounds, tap items by number, and compare the count on the burst item
 * with the numbers heard.
 */
#include <gmock/gmock.h>

#include "PreK/BurstRoundsSession.hpp"

namespace vombu::test {
namespace {

struct Rounds : BurstRoundsSession {
    Rounds() : BurstRoundsSession("PreK_CountTheAsteroids", "asteroid_") {}

    int shownCount(int number) const { return item(number)["balloon_num"].currentFrame(); }
};

TEST(CountTheAsteroids, SevenRoundsCountFourToTenEachOnce) {
    Rounds game;
    Player& child = game.child;
    std::vector<int> counts;
    for (int round = 1; round <= 7; ++round) {
        game.waitForRound();
        const int count = game.roundCount();
        counts.push_back(count);
        EXPECT_EQ(game["bg.tapArrow"].visible(), round == 1) << "the hint shows in round 1 only";
        child.forgetSounds();
        for (int number = 1; number <= count; ++number) {
            child.tap(game.item(number));
            // The count follows the order of bursting, which matches the item numbers here because
            // the loop taps item 1 first, then 2, and so on.
            EXPECT_EQ(game.shownCount(number), number);
            child.tap(game.item(number));  // a second tap on a burst one does nothing
            // The spoken number comes a little after the tap and gives the count reached by then,
            // so without this pause quick taps would repeat a number instead of running 1, 2, 3.
            child.wait(400ms);
        }
        EXPECT_EQ(child.numbersHeard(), countingTo(count));
        EXPECT_EQ(child.timesHeard("asteroidspop"), count);
        child.waitUntil([&] { return game["bg.Monster"].visible(); });
        child.wait(600ms);  // it rises
        EXPECT_EQ(game.home.visible(), round < 7);
        EXPECT_EQ(game["bg.confity"].visible(), round == 7);
    }
    // The order of the rounds is left open; what matters is that each size from 4 to 10 comes
    // once.
    EXPECT_THAT(counts, testing::UnorderedElementsAre(4, 5, 6, 7, 8, 9, 10));
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
    EXPECT_FALSE(game["bg.confity"].visible());
}

// What the burst games share. Each shows the count on a clip of its own within the item that burst.
struct Counting {
    const char* game;
    const char* prefix;
    // A plain function pointer, so the lambdas given for it must capture nothing.
    Clip (*countOf)(const Clip& item);
};

struct BurstRounds : testing::TestWithParam<Counting> {};

TEST_P(BurstRounds, TwoQuickBurstsShowOneAndTwoButBothSayTwo) {
    const Counting& counting = GetParam();
    BurstRoundsSession game(counting.game, counting.prefix);
    const auto shownCount = [&](int number) {
        const Clip count = counting.countOf(game.item(number));
        // An item without a count clip gives 0, which fails the comparison with 1 or 2 instead of
        // reading a frame from nothing.
        return count ? count.currentFrame() : 0;
    };
    game.waitForRound();
    game.child.forgetSounds();
    game.child.tap(game.item(1));
    game.child.tap(game.item(2));
    EXPECT_EQ(shownCount(1), 1);
    EXPECT_EQ(shownCount(2), 2);
    game.child.wait(500ms);
    EXPECT_EQ(game.child.timesHeard("2"), 2);
    EXPECT_EQ(game.child.timesHeard("1"), 0);
}

// The name of each case is the game's name without its first five characters, so
// PreK_CountTheCandies becomes CountTheCandies.
INSTANTIATE_TEST_SUITE_P(
    , BurstRounds,
    testing::Values(Counting{"PreK_CountTheAsteroids", "asteroid_",
                             [](const Clip& item) { return item["balloon_num"]; }},
                    Counting{
                        "PreK_CountTheBalloons", "balloon_",
                        [](const Clip& item) { return item.children().front()["balloon_num"]; }},
                    Counting{"PreK_CountTheCandies", "Candie_",
                             [](const Clip& item) { return item.find("Burst.balloon_num"); }}),
    [](const auto& info) { return std::string(info.param.game).substr(5); });

TEST(CountTheAsteroids, TheHintWaitsASecondAndATapPutsItOff) {
    Rounds game;
    game.child.wait(900ms);
    EXPECT_FALSE(game["bg.tapArrow"].visible());
    game.child.wait(200ms);
    EXPECT_TRUE(game["bg.tapArrow"].visible());

    Rounds early;
    // The tap comes before the hint is due, and the 2 s after it run well past the one second
    // mark.
    early.child.wait(300ms);
    early.child.tap(early.item(1));
    early.child.wait(2s);
    EXPECT_FALSE(early["bg.tapArrow"].visible());
}

}  // namespace
}  // namespace vombu::test
