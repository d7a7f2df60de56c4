#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "PreK/BeltSession.hpp"

namespace vombu::test {
namespace {

constexpr double W = 1280, H = 720;

const std::vector<std::string> shapeWords{"circle",  "triangle", "square",    "heart",
                                          "diamond", "oval",     "rectangle", "star"};
const std::vector<std::string> colourWords{"green", "purple", "pink", "orange",
                                           "red",   "yellow", "blue", "brown"};

std::vector<std::string> labelsOf(const Clip& clip) {
    std::vector<std::string> names;
    for (const Label& label : clip.labels()) names.push_back(label.name);
    return names;
}

struct Factory : BeltSession {
    explicit Factory(const std::string& name, const Conditions& conditions = {})
        : BeltSession(name, conditions), shapes(name == "PreK_ShapeFactory") {}

    Clip box(int number) const { return root["box" + std::to_string(number)]; }
    Clip plate(int number) const { return BeltSession::plate("box" + std::to_string(number)); }
    // In lower case, as it is spoken and as the pictures are labelled.
    std::string wordOn(int number) const {
        return lowerCase(BeltSession::wordOn("box" + std::to_string(number)));
    }
    Clip pictures(const Clip& item) const { return shapes ? item["objs"] : item; }
    std::string pictureOf(const Clip& item) const {
        return std::string(pictures(item).frameLabel());
    }
    const std::vector<std::string>& words() const { return shapes ? shapeWords : colourWords; }
    const bool shapes;
};

class FactoryGames : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Both, FactoryGames,
                         testing::Values("PreK_ShapeFactory", "PreK_ColorFactory"));

// Every word that the game can show has a picture on each thing and, where the plates take the
// look of their word, a plate on each box: a label missing from the clip would leave a thing
// showing another word's picture, which no box alone would take.
TEST_P(FactoryGames, TheClipHasAPictureAndAPlateForEveryWord) {
    Factory game(GetParam());
    for (const Clip& item : {game.big(), game.small()}) {
        EXPECT_THAT(labelsOf(game.pictures(item)), testing::IsSupersetOf(game.words()))
            << item.name();
    }
    for (const int box : {1, 2}) {
        if (game.shapes) {
            EXPECT_GE(game.plate(box).totalFrames(), 4);
        } else {
            EXPECT_THAT(labelsOf(game.plate(box)), testing::IsSupersetOf(game.words()));
        }
    }
}

// A child's whole game, by pointer alone: each pair the boxes come up with two new words and
// say them, one thing is tried in the wrong box, then both go in their own; the boxes sink and
// the next pair waits for them.
TEST_P(FactoryGames, FivePairsOfNewWordsAreSortedAndTheBoxesSinkBetweenThem) {
    std::set<bool> smallCameFirst;
    for (const std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        Factory game(GetParam(), {.seed = seed});
        Player& child = game.child;
        std::vector<std::string> shown;
        int prompts = 0;
        for (int pair = 1; pair <= 5; ++pair) {
            SCOPED_TRACE(pair);
            game.waitForThePair();
            child.waitUntil([&] { return game.box(2).y() == H; });
            const std::string first = game.wordOn(1), second = game.wordOn(2);
            EXPECT_NE(first, second);
            EXPECT_EQ(game.pictureOf(game.big()), first);
            EXPECT_EQ(game.pictureOf(game.small()), second);
            if (game.shapes) {
                EXPECT_EQ(game.plate(1).currentFrame(), game.plate(2).currentFrame());
            } else {
                EXPECT_EQ(game.plate(1).frameLabel(), first) << "the plate is of its colour";
                EXPECT_EQ(game.plate(2).frameLabel(), second);
            }
            child.waitToHear(second);
            const std::vector<std::string> heard = child.heard();
            EXPECT_LT(std::ranges::find(heard, first), std::ranges::find(heard, second))
                << "each box says its word as it comes up, the left one first";
            shown.insert(shown.end(), {first, second});
            smallCameFirst.insert(game.small().x() < game.big().x());

            // The big thing is always the left box's, whichever came in first.
            const Point at = game.big().position();
            child.drag(game.big(), game.box(2));
            EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
            EXPECT_EQ(game.big().position(), at);
            for (const int box : {1, 2}) {
                const Clip item = box == 1 ? game.big() : game.small();
                child.drag(item, game.box(box));
                EXPECT_GT(item.x(), W) << "a thing put in its box leaves the scene";
            }
            prompts += child.timesHeard("sort them all");
            child.forgetSounds();
            if (pair == 5) break;
            child.waitUntil([&] { return game.monster() == "ideal" && game.box(2).y() > H; });
            double nearest = 2 * W;
            child.waitUntil([&] {
                nearest = std::min({nearest, game.big().x(), game.small().x()});
                return game.box(2).y() == 2 * H;
            });
            EXPECT_GT(nearest, W) << "the next pair waits for the boxes to sink";
            EXPECT_EQ(game.monster(), "ideal");
        }
        const std::set<std::string> firstFour(shown.begin(), shown.begin() + 8);
        EXPECT_EQ(firstFour.size(), 8u) << "the first four pairs show every word once";
        child.waitUntil([&] { return game.finished(); });
        prompts += child.timesHeard("sort them all");
        EXPECT_EQ(prompts, 1) << "the instruction follows the second word of the first pair";
        EXPECT_EQ(game.box(1).y(), 2 * H) << "after the last pair the boxes stay down";
        EXPECT_EQ(game.monster(), "victory");
        EXPECT_EQ(child.timesSent("individualContentOver"), 1);
        EXPECT_TRUE(child.takeErrors().empty());
    }
    EXPECT_EQ(smallCameFirst.size(), 2u) << "either thing may come in first";
}

// The hand lies over the big thing at the start of each of its rounds, and takes the press.
TEST_P(FactoryGames, APressOnTheTutorialHandStartsNoDrag) {
    Factory game(GetParam());
    Player& child = game.child;
    game.waitForThePair();
    const Clip hand = game["tapHand"];
    const Rect covered = hand.stageBox().intersected(game.big().stageBox());
    ASSERT_FALSE(covered.empty());
    ASSERT_TRUE(hand.contains(child.stage().targetAt(covered.centre())));
    const Point at = game.big().position();
    child.forgetSounds();
    child.drag(covered.centre(), {covered.centre().x, 0.1 * H});
    EXPECT_EQ(game.big().position(), at);
    EXPECT_EQ(child.timesHeard("Sfx pick"), 0);
    EXPECT_TRUE(hand.visible()) << "the hand goes on showing the way";
    child.drag(game.big(), game.box(1));
    EXPECT_GT(game.big().x(), W);
    EXPECT_FALSE(hand.visible());
}

// Over both boxes at once is a right drop, into the box of the thing's own word.
TEST_P(FactoryGames, ADropOverBothBoxesGoesIntoTheBoxOfThePicture) {
    Factory game(GetParam());
    Player& child = game.child;
    game.waitForThePair();
    const Rect left = game.box(1).stageBox(), right = game.box(2).stageBox();
    const Point between{(left.right() + right.x) / 2, left.y + left.height / 2};
    for (const int box : {1, 2}) {
        const Clip item = box == 1 ? game.big() : game.small();
        child.forgetSounds();
        const Point taken = *child.reach(item);
        child.drag(taken, taken + (between - item.stageBox().centre()));
        EXPECT_GT(item.x(), W);
        EXPECT_EQ(game["starAnim"].x(), game.box(box).x()) << "the star is over its own box";
        child.waitToHear(game.wordOn(box));
    }
}

TEST_P(FactoryGames, LeavingWhileTheBoxesSinkStartsNoFurtherPair) {
    Factory game(GetParam());
    Player& child = game.child;
    game.waitForThePair();
    child.drag(game.big(), game.box(1));
    child.drag(game.small(), game.box(2));
    child.waitUntil([&] { return game.box(2).y() > H; });
    game.leave();
    child.forgetSounds();
    child.wait(3s);
    EXPECT_THAT(child.heard(), testing::IsEmpty());
    EXPECT_GT(game.big().x(), W);
}

}  // namespace
}  // namespace vombu::test
