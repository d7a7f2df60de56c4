/*
 * Plays two sorting games, big against small and heavy against light, through a simulated child
 * who drags things into boxes, and checks the sounds, sent messages and monster's mood that
 * follow. SizeBelt adds to the shared session the range of picture frames of an item and keeps the
 * Game whose words the checks compare with. The EachGame tests run once for each Game, while the
 * plain tests pick one themselves. Tests that drag first wait for the pair.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "PreK/BeltSession.hpp"

namespace vombu::test {
namespace {

constexpr double W = 1280;

// The words are in capitals as the boxes show them; lowerCase turns them into label stems and
// sound names, so BIG gives "big".
struct Game {
    const char* name;
    const char* bigWord;
    const char* smallWord;
    // Total of FluryEvent messages by the finish. With 2, one is out at the start and the other
    // follows after victory; with 0 none is sent at either point.
    int flurriesAtTheEnd;
};
constexpr Game bigOrSmall{"PreK_BigVsSmall", "BIG", "SMALL", 2};
constexpr Game heavyOrLight{"PreK_HeavyVsLight", "HEAVY", "LIGHT", 0};

Rect moved(Rect rect, Point by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// Throws on a missing label, so the test fails with the label's name instead of reading past the
// end.
int frameOf(const Clip& item, const std::string& label) {
    const auto found = std::ranges::find(item.labels(), label, &Label::name);
    if (found == item.labels().end()) throw std::runtime_error("no label " + label);
    return found->frame;
}

struct SizeBelt : BeltSession {
    // The base is built before the field is set, so game.name and game.bigWord here read the
    // parameter.
    explicit SizeBelt(const Game& game) : BeltSession(game.name, {}, {game.bigWord}), game(game) {}

    // The frames that the item's pictures lie between, both included.
    std::pair<int, int> range(const Clip& item) const {
        // Whatever is not big() counts as the small thing, so pass only items of the current pair.
        // For BIG the labels are "big_obj1" and "big_obj2".
        const std::string stem = lowerCase(item == big() ? game.bigWord : game.smallWord) + "_obj";
        return {frameOf(item, stem + "1"), frameOf(item, stem + "2")};
    }

    const Game game;
};

struct EachGame : testing::TestWithParam<Game> {};
// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(SizeBelt, EachGame, testing::Values(bigOrSmall, heavyOrLight),
                         [](const auto& info) { return std::string(info.param.name); });

// Every game reads its pictures by these labels and judges drops by `b`; a pack without them
// would stop the game.
TEST_P(EachGame, EachThingHoldsItsPicturesBetweenItsLabelsWithABodyOnEvery) {
    SizeBelt game(GetParam());
    for (const Clip& item : {game.big(), game.small()}) {
        SCOPED_TRACE(item.name());
        const auto [first, last] = game.range(item);
        EXPECT_EQ(first, 1) << "the first picture sets the scale";
        EXPECT_EQ(last, item.totalFrames());
        // Both ends count, hence the + 1: labels on frames 1 and 6 make six pictures.
        EXPECT_GE(last - first + 1, 6) << "enough that pairs do not seem to repeat";
        for (int frame = first; frame <= last; ++frame) {
            item.gotoAndStop(frame);
            const Clip body = item.find("b");
            // Looked up after gotoAndStop, since each frame must be checked with its own contents.
            ASSERT_TRUE(body) << "frame " << frame;
            EXPECT_TRUE(item.stageBox().contains(body.stageBox().centre()));
            EXPECT_LT(body.stageBox().width, item.stageBox().width);
        }
    }
}

// A child's turn: one wrong drop, then all five pairs into their boxes, each pair showing
// pictures other than the pair before.
TEST_P(EachGame, IsPlayedToTheEndByDraggingAloneAndNoPictureFollowsItself) {
    SizeBelt game(GetParam());
    Player& child = game.child;
    // A set, because either word may be on either box. The extra parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    EXPECT_THAT((std::set{game.wordOn("box1"), game.wordOn("box2")}),
                testing::UnorderedElementsAre(game.game.bigWord, game.game.smallWord));
    EXPECT_EQ(child.timesSent("FluryEvent"), game.game.flurriesAtTheEnd > 0 ? 1 : 0);

    // Last frame shown, by item name. A new name starts at 0, below the first picture's frame 1,
    // so the first pair cannot clash.
    std::map<std::string, int> previous;
    for (int pair = 1; pair <= 5; ++pair) {
        game.waitForThePair();
        for (const Clip& item : {game.big(), game.small()}) {
            const auto [first, last] = game.range(item);
            const int shown = item.currentFrame();
            EXPECT_GE(shown, first);
            EXPECT_LE(shown, last);
            EXPECT_NE(shown, previous[item.name()]) << item.name() << " in pair " << pair;
            previous[item.name()] = shown;
        }
        if (pair == 1) {
            child.forgetSounds();
            const Point at = game.big().position();
            child.drag(game.big(), game.otherBox(game.big()));
            EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
            EXPECT_EQ(game.big().position(), at);
            EXPECT_EQ(game.monster(), "wrong");
        }
        // Both clips are fetched before the first drag, so the second does not depend on what the
        // first changed.
        for (const Clip& item : {game.big(), game.small()}) {
            child.forgetSounds();
            child.drag(item, game.boxFor(item));
            EXPECT_EQ(child.timesHeard("SfxWindChime4"), 1);
            EXPECT_EQ(child.heard().back(), lowerCase(game.wordOn(game.boxFor(item).name())));
        }
    }
    child.waitUntil([&] { return game.monster() == "victory"; });
    // Still one at victory: the second flurry of BIG and SMALL is counted only once the game has
    // finished.
    EXPECT_EQ(child.timesSent("FluryEvent"), game.game.flurriesAtTheEnd > 0 ? 1 : 0);
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("FluryEvent"), game.game.flurriesAtTheEnd);
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
}

// Only the body counts: the thing's shadow, dust or breeze may touch the box.
TEST(SizeBelt, AThingWhoseBodyMissesTheBoxesGoesBackSilently) {
    SizeBelt game(heavyOrLight);
    Player& child = game.child;
    game.waitForThePair();
    const Clip big = game.big(), box = game["box1"];
    const Rect whole = big.stageBox(), body = big["b"].stageBox(), target = box.stageBox();
    // Just over the box's left edge with the whole thing, short of it with the body.
    const Point shift{target.x + (whole.right() - body.right()) / 2 - whole.right(),
                      target.y + target.height / 2 - whole.bottom()};
    // Proves the set-up before the drag. If the body ends 40 short of the whole thing's right
    // edge, the whole reaches 20 into the box and the body stops 20 before it.
    ASSERT_TRUE(moved(whole, shift).overlaps(target));
    ASSERT_FALSE(moved(body, shift).overlaps(target));
    ASSERT_FALSE(moved(body, shift).overlaps(game["box2"].stageBox()));

    const Point at = big.position();
    child.forgetSounds();
    const Point grip = *child.reach(big);
    child.drag(grip, grip + shift);
    EXPECT_EQ(big.position(), at);
    // The full list: the pick-up sound alone, with neither the chime nor the "UhohLady1" of a
    // wrong box.
    EXPECT_THAT(child.heard(), testing::ElementsAre("Sfx pick"));
    EXPECT_EQ(game.monster(), "thinking");
}

// A heavy thing makes its box sink a little, and bounce back; a light one does not.
TEST(SizeBelt, AHeavyThingSinksItsBox) {
    SizeBelt game(heavyOrLight);
    Player& child = game.child;
    game.waitForThePair();
    const Clip box = game.boxFor(game.big()), other = game.otherBox(game.big());
    const double rest = box.y();
    child.drag(game.big(), box);
    child.wait(100ms);
    // At least 14.4 lower than at rest, as y grows downwards.
    EXPECT_GT(box.y(), rest + 0.02 * 720);
    child.wait(1s);
    EXPECT_NEAR(box.y(), rest, 0.5);
    child.drag(game.small(), other);
    child.wait(100ms);
    EXPECT_EQ(other.y(), rest);
}

TEST(SizeBelt, BigOrSmallLeftDuringItsCelebrationHasOnlyToldOfItsStart) {
    SizeBelt game(bigOrSmall);
    Player& child = game.child;
    for (int pair = 1; pair <= 5; ++pair) {
        game.waitForThePair();
        for (const Clip& item : {game.big(), game.small()}) child.drag(item, game.boxFor(item));
    }
    // Leaves between the two flurries. The five seconds that follow give anything still pending
    // time to show itself.
    child.waitUntil([&] { return game.monster() == "victory"; });
    game.leave();
    child.wait(5s);
    EXPECT_EQ(child.timesSent("FluryEvent"), 1);
    EXPECT_EQ(child.timesSent(individualContentOver), 0);
}

}  // namespace
}  // namespace vombu::test
