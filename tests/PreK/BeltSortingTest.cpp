/*
 * Plays the belt game for tall and short things through BeltSession. A test waits for a pair,
 * drags the things to the right box, the wrong one, neither or both, and checks the sounds, the
 * monster's label and where the things end up. boxFor finds the right box from the words on
 * screen, so the tests hold whichever way round the words come.
 */
#include <gmock/gmock.h>

#include <set>

#include "PreK/BeltSession.hpp"

namespace vombu::test {
namespace {

constexpr double W = 1280, H = 720;

struct Belt : BeltSession {
    // These are the words by which boxFor knows the big thing's box; if box1 shows neither, the
    // big thing belongs in box2.
    explicit Belt(const std::string& name = "PreK_TallVsShort")
        : BeltSession(name, {}, {"TALL", "LONG"}) {}
};

TEST(BeltSorting, FivePairsAreSortedIntoTheBoxesOfTheirWordsAndTheGameEndsOnce) {
    Belt game;
    Player& child = game.child;
    const std::string first = game.wordOn("box1"), second = game.wordOn("box2");
    // A set sorts its words, so it does not matter which box has which.
    EXPECT_THAT((std::set{first, second}), testing::ElementsAre("SHORT", "TALL"));
    std::set<int> pictures;
    for (int pair = 1; pair <= 5; ++pair) {
        game.waitForThePair();
        EXPECT_EQ(game.wordOn("box1"), first) << "the words stay for the whole game";
        EXPECT_EQ(game.root["box1"].y(), H) << "the boxes have risen";
        pictures.insert(game.big()["big1"].currentFrame());
        EXPECT_EQ(game.big()["big1"].currentFrame(), game.small()["small1"].currentFrame());
        child.forgetSounds();
        // The big thing goes first, because in the first pair the small one cannot be taken before
        // it. Sounds are forgotten for each pair, so the count goes 1, 2 and starts again.
        for (const Clip& item : {game.big(), game.small()}) {
            child.drag(item, game.boxFor(item));
            EXPECT_EQ(child.timesHeard("SfxWindChime4"), item == game.big() ? 1 : 2);
            EXPECT_GT(item.x(), W) << "a thing put in its box leaves the scene";
            EXPECT_EQ(game.monster(), "ideal");
        }
    }
    EXPECT_EQ(pictures.size(), 5u) << "five different pictures of the nine";
    child.waitUntil([&] { return game.monster() == "victory"; });
    EXPECT_FALSE(game.home.visible());
    child.wait(2s);
    EXPECT_EQ(game.monster(), "victory") << "the cheer after the last drop does not cut it short";
    EXPECT_GT(game["box1"].y(), H) << "the boxes have sunk";
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

TEST(BeltSorting, AWrongDropSaysUhOhAndTheThingCanBeTriedAgain) {
    Belt game;
    Player& child = game.child;
    game.waitForThePair();
    const Clip big = game.big();
    const Point at = big.position();
    child.forgetSounds();
    child.drag(big, game.otherBox(big));
    EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
    EXPECT_EQ(big.position(), at) << "it goes back to where it was taken from";
    EXPECT_EQ(game.monster(), "wrong");
    // The label has to come back by itself, before the second try, so a "wrong" that stuck would
    // be noticed here.
    child.waitUntil([&] { return game.monster() == "ideal"; });

    child.drag(big, game.boxFor(big));
    EXPECT_EQ(child.timesHeard("SfxWindChime4"), 1);
    EXPECT_TRUE(game["starAnim"].visible());
}

TEST(BeltSorting, ADropOnNeitherBoxPutsTheThingBackAndOneOnBothIsRight) {
    Belt game;
    Player& child = game.child;
    game.waitForThePair();
    const Clip big = game.big(), small = game.small();
    const Point at = big.position();
    child.forgetSounds();
    const Point grip = *child.reach(big);
    // The finger goes straight up to y = 72, which must lie clear of both boxes.
    child.drag(grip, {grip.x, 0.1 * H});
    EXPECT_EQ(big.position(), at);
    EXPECT_EQ(child.timesHeard("UhohLady1") + child.timesHeard("SfxWindChime4"), 0);
    EXPECT_EQ(game.monster(), "thinking");

    // Between the two boxes, overlapping both: right for either thing.
    const Rect left = game["box1"].stageBox(), right = game["box2"].stageBox();
    const Point between{(left.right() + right.x) / 2, left.y + left.height / 2};
    // The small thing can go first here because the miss above has freed it.
    for (const Clip& item : {small, big}) {
        const Point taken = *child.reach(item);
        // Moves the grip by what the centre lacks, so that the centre and not the finger lands
        // between the boxes. With the centre at (200, 300), a grip at (210, 320) and a target of
        // (640, 650), the finger ends at (650, 670).
        child.drag(taken, taken + (between - item.stageBox().centre()));
        EXPECT_GT(item.x(), W) << item.name();
    }
}

TEST(BeltSorting, InTheFirstPairTheHandShowsTheWayAndTheSmallThingWaitsForTheBig) {
    Belt game;
    Player& child = game.child;
    game.waitForThePair();
    EXPECT_FALSE(game.small().listensFor(Pointer::press)) << "the small thing cannot be taken yet";
    const Clip hand = game["tapHand"];
    child.wait(2s);
    EXPECT_TRUE(hand.visible());
    EXPECT_LT(hand.x(), W);
    // A miss with the big thing is enough to free the small one.
    const Point grip = *child.reach(game.big());
    child.drag(grip, {grip.x, 0.1 * H});
    EXPECT_FALSE(hand.visible()) << "and the hand is gone for good";
    EXPECT_TRUE(game.small().listensFor(Pointer::press));
    child.drag(game.small(), game.boxFor(game.small()));
    EXPECT_GT(game.small().x(), W);
}

TEST(BeltSorting, TheInstructionFollowsTheSecondBoxWordOnce) {
    Belt game;
    Player& child = game.child;
    child.waitToHear("sort them all");
    const std::vector<std::string> heard = child.heard();
    const auto prompt = std::ranges::find(heard, "sort them all");
    // Ends the test if fewer than two sounds came before the prompt, as prompt - 2 would then
    // reach before the start of the list.
    ASSERT_GE(prompt - heard.begin(), 2);
    EXPECT_THAT((std::set{*(prompt - 2), *(prompt - 1)}), testing::ElementsAre("short", "tall"));
    child.wait(10s);
    EXPECT_EQ(child.timesHeard("sort them all"), 1);
}

}  // namespace
}  // namespace vombu::test
