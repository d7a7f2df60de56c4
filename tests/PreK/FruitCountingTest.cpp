/*
 * Plays the fruit-counting game through a simulated child and checks the numbers said, the eating
 * and the ending. Orchard starts a game, and its fruitInSight picks fruit fit to be tapped. The
 * first test has ten eaten one by one; the second taps two at once to see them queue. Eating is
 * followed by polling clips inside waitUntil, not by fixed delays.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

struct Orchard : GameSession {
    Orchard() : GameSession("PreK_FruitCounting") {
        // The root is tested first, so that find is not called before there is one.
        child.waitUntil([this] { return root && root.find("confettiFinal"); });
    }

    // Fruit of the walk that are well in sight, whole and on their row, once there are this many.
    std::vector<Clip> fruitInSight(std::size_t wanted) {
        std::vector<Clip> found;
        child.waitUntil([&] {
            // Each poll starts afresh, or fruit that has since left the range would still be
            // counted.
            found.clear();
            for (const Clip& fruit : root.childrenContaining("bubble")) {
                // On the 1280 by 720 stage, x must lie between 192 and 1152 and y below 360, so a
                // fruit at x 150 is passed over.
                const bool inSight = fruit.x() > 0.15 * 1280 && fruit.x() < 0.9 * 1280;
                const bool onARow = fruit.y() < 0.5 * 720;
                if (fruit.visible() && inSight && onARow && fruit.currentFrame() == 1) {
                    found.push_back(fruit);
                }
            }
            return found.size() >= wanted;
        });
        // A poll may find more than was asked for; the surplus is cut off.
        found.resize(wanted);
        return found;
    }
};

TEST(FruitCounting, EachPressedFruitIsEatenAndCountsTheNextNumberUpToTen) {
    Orchard game;
    Player& child = game.child;
    for (int count = 1; count <= 10; ++count) {
        const Clip fruit = game.fruitInSight(1).front();
        // Taken before the tap, since the number must appear where the fruit was when pressed.
        const Point at = fruit.position();
        child.tap(fruit);
        const Clip number = game["no" + std::to_string(count)];
        EXPECT_NEAR(number.x(), at.x, 1);
        EXPECT_NEAR(number.y(), at.y, 1);
        // Without this wait the eating sound might not have been heard count times yet.
        child.waitUntil([&] { return !fruit.visible(); });
        EXPECT_EQ(child.timesHeard("EatingSwallowing1"), count);
        EXPECT_EQ(fruit.currentFrame(), 1) << "eaten, and ready to come again";
    }
    EXPECT_EQ(game.child.numbersHeard(), countingTo(10));

    child.waitUntil([&] { return !game.home.visible(); });
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    for (const Clip& fruit : game.root.childrenContaining("bubble")) {
        EXPECT_FALSE(fruit.visible()) << fruit.name();
    }
    const double tile = game["bg1"].x();
    // With the 600 ms further down, this places the end between 2.5 and 3.1 seconds after the home
    // button goes.
    child.wait(2500ms);
    EXPECT_EQ(game["bg1"].x(), tile) << "the walk has stopped";
    EXPECT_FALSE(game.finished()) << "the praise word is over, but the cheering goes on";
    child.wait(600ms);
    EXPECT_TRUE(game.finished()) << "the cheering is over";
}

TEST(FruitCounting, FruitPressedInAHurryAreEatenOneAfterAnotherInTheOrderPressed) {
    Orchard game;
    Player& child = game.child;
    const std::vector<Clip> inLine = game.fruitInSight(2);
    const Clip &first = inLine[0], &second = inLine[1];
    child.forgetSounds();
    child.tap(first);
    child.tap(second);
    EXPECT_EQ(game.child.numbersHeard(), (std::vector<std::string>{"1", "2"}));

    const Clip walker = game["character"], mouth = game["oo"];
    bool firstEaten = false;
    int framesEating = 0;
    // The checks run at every poll. Until the first fruit vanishes the second must stay on frame
    // 1; after that the second's own eating is followed.
    child.waitUntil([&] {
        if (!firstEaten) {
            EXPECT_EQ(second.currentFrame(), 1) << "the second waits for its turn";
            if (!first.visible()) {
                firstEaten = true;
                EXPECT_EQ(walker.currentFrame(), 1) << "done with the first";
            } else if (first.currentFrame() > 1) {
                EXPECT_TRUE(first.overlaps(mouth));
                EXPECT_EQ(walker.currentFrame(), 2) << "eating the first";
                ++framesEating;
            }
        } else if (second.visible() && second.currentFrame() > 1) {
            EXPECT_EQ(walker.currentFrame(), 2) << "eating the second";
        }
        return firstEaten && !second.visible();
    });
    // Shows that the eating branch above was really entered; otherwise its checks could pass
    // without having run.
    EXPECT_GT(framesEating, 10);
    EXPECT_EQ(walker.currentFrame(), 1) << "walking on";
    EXPECT_EQ(child.timesHeard("EatingSwallowing1"), 2);
    EXPECT_NEAR(second.x(), mouth.x(), 1) << "it waited at the mouth";
}

}  // namespace
}  // namespace vombu::test
