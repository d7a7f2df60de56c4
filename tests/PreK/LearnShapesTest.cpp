/*
 * Checks the balloon game of shapes, seven rounds with four to ten items each. Shapes adds to the
 * common session an order of places and a way to pop a whole round, and the expected words are
 * worked out from that order through shapeOf. The first test checks deal, sizes and words round by
 * round, the second two pops in quick succession, the third the timing of the final praise, with
 * and without leaving the game.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "PreK/BurstRoundsSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

constexpr double height = 720;

// By the number of the item.
const std::string shapeOf[] = {"square", "triangle", "rectangle", "circle", "oval",
                               "square", "triangle", "rectangle", "circle", "oval"};
// The size of the items in a round of each count, of their size at rest.
const std::map<int, double> sizeFor = {{4, 1.2},  {5, 1},    {6, 0.98}, {7, 0.96},
                                       {8, 0.94}, {9, 0.92}, {10, 0.9}};

// Tells the shape words from pops, chimes and music; that each shape is listed twice does no harm.
bool isShape(const std::string& sound) {
    return std::ranges::find(shapeOf, sound) != std::end(shapeOf);
}

struct Shapes : BurstRoundsSession {
    Shapes() : BurstRoundsSession("PreK_LearnShapes", "Balloon_") {}

    // The round's items in the order of their places: the top row from the left, then the
    // bottom row.
    std::vector<int> places() const {
        std::vector<int> numbers = onScreen();
        // Rows are told apart by the middle of the screen, y 360, and x decides within a row.
        // Stage positions are used, so all items are compared in the same coordinates.
        std::ranges::sort(numbers, [this](int one, int other) {
            const Point a = item(one).stagePosition(), b = item(other).stagePosition();
            const bool aTop = a.y < height / 2, bTop = b.y < height / 2;
            return aTop != bTop ? aTop : a.x < b.x;
        });
        return numbers;
    }
    // Pops every item, place by place, and gives the words heard.
    std::vector<std::string> popAll(const std::vector<int>& order) {
        // What is returned covers this round's pops alone.
        child.forgetSounds();
        for (int number : order) {
            child.tap(item(number));
            child.wait(300ms);
        }
        // Leaves the last item time to say its word before the sounds are read.
        child.wait(600ms);
        std::vector<std::string> words = child.heard();
        std::erase_if(words, [](const std::string& sound) { return !isShape(sound); });
        return words;
    }
};

TEST(LearnShapes, EachRoundDealsItsShapesToNewPlacesAndEachPopSaysItsShape) {
    Shapes game;
    Player& child = game.child;
    std::vector<int> counts;
    // Counts the rounds whose places happen to run 1, 2, 3 and so on. A fair shuffle can do that
    // by chance, so up to two such rounds are let pass at the end.
    int dealtInOrder = 0;
    for (int round = 1; round <= 7; ++round) {
        game.waitForRound();
        const std::vector<int> numbers = game.onScreen();
        const int count = static_cast<int>(numbers.size());
        counts.push_back(count);
        // For a count of 4 this becomes 1, 2, 3, 4, to be compared with what is on the screen.
        std::vector<int> firstItems(count);
        std::iota(firstItems.begin(), firstItems.end(), 1);
        ASSERT_EQ(numbers, firstItems) << "a round of n shows items 1 to n";

        const std::vector<int> order = game.places();
        dealtInOrder += order == numbers;
        int onTop = 0;
        for (int number : order) {
            const Clip shape = game.item(number);
            // A count outside 4 to 10 is not in the table, and at() would then throw.
            EXPECT_NEAR(shape.scaleX(), sizeFor.at(count), 1e-9) << count << " items";
            // The top row lies at 0.3 of the height, y 216, give or take less than one unit.
            onTop += std::abs(shape.stagePosition().y - 0.3 * height) < 1;
        }
        // An odd count puts the extra item on top: 5 gives 3 above and 2 below, 8 gives 4 and 4.
        EXPECT_EQ(onTop, (count + 1) / 2);
        if (round == 1) {
            const Clip first = game.item(order.front());
            // In the first round the arrow points at the item in the first place, a third of its
            // width to the right of its position.
            EXPECT_TRUE(game["bg.tapArrow"].visible());
            EXPECT_NEAR(game["bg.tapArrow"].stagePosition().x,
                        first.stagePosition().x + first.stageBox().width / 3, 1);
        }

        std::vector<std::string> expected;
        // Items are numbered from 1 and the table from 0, so item 4 says shapeOf[3], "circle".
        for (int number : order) expected.push_back(shapeOf[number - 1]);
        EXPECT_THAT(game.popAll(order), ElementsAreArray(expected));
        if (count == 4) {
            // The first oval is item 5, which a round of four does not reach.
            EXPECT_EQ(std::ranges::count(expected, "oval"), 0);
        }
        if (count == 5 || count == 10) {
            for (const char* shape : {"square", "triangle", "rectangle", "circle", "oval"}) {
                // Five items hold each shape once, ten hold it twice.
                EXPECT_EQ(std::ranges::count(expected, shape), count / 5) << shape;
            }
        }
        EXPECT_TRUE(child.numbersHeard().empty()) << "nothing is counted aloud";

        // Popped, they stay to be seen, at their size, while the monster cheers.
        child.waitUntil([&] { return game["bg.Monster"].visible(); });
        child.wait(600ms);
        for (int number : numbers) {
            const Clip shape = game.item(number);
            EXPECT_TRUE(shape.visible() && shape.atLastFrame() && shape.x() < 5000);
            EXPECT_NEAR(shape.scaleX(), sizeFor.at(count), 1e-9);
        }
        // The last round is followed by the finale, so no chime is awaited after it.
        if (round < 7) {
            child.waitToHear("SfxWindChime1");
            EXPECT_EQ(child.timesHeard("Cheerkids1"), 0) << "the chime is the cheer of a round";
        }
    }
    // Each count comes up once, in whatever order.
    EXPECT_THAT(counts, UnorderedElementsAre(4, 5, 6, 7, 8, 9, 10));
    EXPECT_LT(dealtInOrder, 3) << "the places are shuffled";
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
}

TEST(LearnShapes, TwoQuickPopsEachSayTheirOwnShape) {
    Shapes game;
    game.waitForRound();
    game.child.forgetSounds();
    game.child.tap(game.item(4));
    // A single frame separates the taps, so the second word is due while the first pop is still
    // fresh. Items 4 and 2 must still give "circle" and then "triangle".
    game.screen.tick();
    game.child.tap(game.item(2));
    game.child.wait(500ms);
    std::vector<std::string> heard = game.child.heard();
    std::erase_if(heard, [](const std::string& sound) { return !isShape(sound); });
    EXPECT_THAT(heard, ElementsAreArray({"circle", "triangle"}));
}

// After the last pop: the pop of the confetti at once, and only then the praise and the cheer.
TEST(LearnShapes, TheFinalPraiseWaitsAFifthOfASecondAndDiesWithTheGame) {
    // Both passes play the same game to its end; they part only at the leave() after the confetti.
    for (const bool leaveEarly : {false, true}) {
        Shapes game;
        Player& child = game.child;
        for (int round = 1; round <= 7; ++round) {
            game.waitForRound();
            game.popAll(game.places());
            // Let the monster go before waiting for the next round. After the seventh the confetti
            // is awaited instead.
            if (round < 7) child.waitUntil([&] { return !game["bg.Monster"].visible(); });
        }
        child.forgetSounds();
        const auto heard = [&child] {
            std::vector<std::string> sounds = child.heard();
            std::erase(sounds, "Bg5");  // the loop, which may come round again
            return sounds;
        };
        child.waitUntil([&] { return game["bg.confity"].visible(); });
        EXPECT_EQ(heard(), std::vector<std::string>{"BalloonBurst2"});
        // The cheer must be absent at 150 ms and, unless the game was left, there at 250 ms.
        child.wait(150ms);
        EXPECT_EQ(child.timesHeard("Cheerkids1"), 0);
        if (leaveEarly) game.leave();
        child.wait(100ms);
        EXPECT_EQ(child.timesHeard("Cheerkids1"), leaveEarly ? 0 : 1);
        // Three sounds are the confetti's pop, the praise and the cheer; after leaving, the pop
        // alone remains.
        EXPECT_EQ(heard().size(), leaveEarly ? 1U : 3U) << "and a word of praise";
    }
}

}  // namespace
}  // namespace vombu::test
