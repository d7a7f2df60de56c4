/*
 * Plays the candy counting game in a simulated session and checks its rounds, the curtain between
 * them, the idling of a single candy and what happens on leaving. A round runs from the taps that
 * open the candies, through the monster's arrival, to a curtain behind which the next round is set
 * up; the seventh ends in confetti instead. Each test starts its own session, and empties the
 * record of sounds just before the stretch that it wants to judge.
 */
#include <gmock/gmock.h>

#include <set>

#include "PreK/BurstRoundsSession.hpp"

namespace vombu::test {
namespace {

constexpr int openFrame = 62;  // of a candy, holding its burst

struct Candies : BurstRoundsSession {
    Candies() : BurstRoundsSession("PreK_CountTheCandies", "Candie_") {}

    Clip candy(int number) const { return item(number); }
    Clip transition() const { return bg()["SCRTransition"]; }
    // The monster of the last round has to be gone as well, because candies alone do not show that
    // a new round has begun.
    bool roundPlaying() const { return roundCount() > 0 && !bg()["Monster"].visible(); }
    // The count that candy `number` shows, once it is open.
    int shownCount(int number) const {
        const Clip opened = candy(number);
        // The number is looked up only on the open frame. A closed candy gives 0, which cannot be
        // mistaken for a count, as these start at 1.
        return opened.currentFrame() == openFrame ? opened["Burst.balloon_num"].currentFrame() : 0;
    }
    void burstAll() {
        for (int number = 1; number <= roundCount(); ++number) {
            child.tap(candy(number));
            child.wait(300ms);
        }
    }
};

TEST(CountTheCandies, SevenRoundsWithTheirOwnMonstersAndACurtainBetween) {
    Candies game;
    Player& child = game.child;
    std::vector<int> counts, monsters;
    for (int round = 1; round <= 7; ++round) {
        game.waitForRound();
        const int count = game.roundCount();
        counts.push_back(count);
        // Emptied once a round, so the later counts of Boing1 and Whistle18 cover everything from
        // the first tap to the end of the curtain.
        child.forgetSounds();
        for (int number = 1; number <= count; ++number) {
            child.tap(game.candy(number));
            EXPECT_EQ(game.shownCount(number), number);
            child.tap(game.candy(number));  // once open, it counts no more
            child.wait(400ms);
        }
        EXPECT_EQ(child.numbersHeard(), countingTo(count));
        EXPECT_EQ(child.timesHeard("BalloonBurst2"), count);

        child.waitUntil([&] { return game["bg.Monster"].visible(); });
        monsters.push_back(game["bg.Monster"].currentFrame());
        child.wait(600ms);  // it rises
        EXPECT_EQ(game.home.visible(), round < 7);
        EXPECT_EQ(game["bg.confity"].visible(), round == 7);
        if (round == 7) break;

        // The celebration over, the curtain comes down with a boing and a whistle, and the next
        // round starts behind it.
        child.waitUntil([&] { return game.transition().visible(); });
        EXPECT_EQ(child.timesHeard("Boing1"), 1);
        EXPECT_EQ(game.transition().currentFrame(), 1);
        child.waitUntil([&] { return game.transition().currentFrame() == 25; });
        EXPECT_EQ(child.timesHeard("Whistle18"), 1);
        child.waitUntil([&] { return game.roundPlaying(); });
        EXPECT_TRUE(game.transition().visible()) << "the new round comes up behind the curtain";
        child.waitUntil([&] { return !game.transition().visible(); });
        // Hidden again, the curtain must be back at its first frame, since the next round expects
        // it to appear there.
        EXPECT_EQ(game.transition().currentFrame(), 1);
        EXPECT_EQ(child.timesHeard("Whistle18"), 1);
    }
    EXPECT_THAT(counts, testing::UnorderedElementsAre(4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(monsters, testing::ElementsAre(1, 2, 3, 4, 1, 2, 3));
    child.waitUntil([&] { return game.finished(); });
    EXPECT_FALSE(game.transition().visible()) << "no curtain after the last round";
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
    EXPECT_FALSE(game["bg.confity"].visible());
}

// Left alone, a candy idles for ever and never opens by itself; tapped, it opens and is done.
TEST(CountTheCandies, AnUntappedCandyKeepsIdlingAndATappedOneOpens) {
    Candies game;
    game.waitForRound();
    std::set<int> frames;
    int ticks = 0;
    // The condition serves as a sampler: it notes the candy's frame at each check and turns true
    // only at the 200th.
    game.child.waitUntil([&] {
        frames.insert(game.candy(2).currentFrame());
        return ++ticks == 200;
    });
    // The set is sorted, so its last element is the highest frame seen. Between them the two
    // bounds show that the idling gets close to frame 60 but not past it.
    EXPECT_LE(*frames.rbegin(), 60) << "back to frame 1 from frame 60";
    EXPECT_GE(*frames.rbegin(), 55);
    EXPECT_EQ(*frames.begin(), 1);

    game.child.tap(game.candy(2));
    EXPECT_EQ(game.candy(2).currentFrame(), openFrame);
    EXPECT_EQ(game.candy(2).scaleX(), 1.5);
    game.child.wait(2s);
    EXPECT_EQ(game.candy(2).currentFrame(), openFrame) << "it stays open";
    EXPECT_EQ(game.candy(2)["Burst"].scaleX(), 0) << "and its burst has shrunk away";
}

TEST(CountTheCandies, HomeDuringTheCurtainLeavesNothingRunning) {
    Candies game;
    game.waitForRound();
    game.burstAll();
    game.child.waitUntil([&] { return game.transition().visible(); });
    game.leave();
    // Forgetting comes after leaving, so that a sound heard in the next four seconds can only come
    // from something still running.
    game.child.forgetSounds();
    game.child.wait(4s);
    EXPECT_THAT(game.child.heard(), testing::IsEmpty());
    EXPECT_EQ(game.child.timesSent(individualContentOver), 0);
}

}  // namespace
}  // namespace vombu::test
