#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr int looksEach = 5;

struct Feeding : GameSession {
    Feeding() : GameSession("PreK_FeedByColor") {
        child.waitUntil([this] { return root && root.find("bg.monsters"); });
    }

    Clip monster(int number) const { return root["bg.monsters.Monster" + std::to_string(number)]; }
    Clip mouth(int number) const { return monster(number)["frm1._hitArea"]; }
    int state(int number) const { return monster(number)["frm1"].currentFrame(); }
    std::vector<Clip> foods() const { return root["bg.monsters"].childrenContaining("fruit"); }
    // The monster whose colour the food shows.
    int ownerOf(const Clip& food) const {
        return (food.currentFrame() - 1) / looksEach + 1 == monster(1).currentFrame() ? 1 : 2;
    }
    std::vector<Clip> foodsOf(int number) const {
        std::vector<Clip> theirs = foods();
        std::erase_if(theirs,
                      [&](const Clip& food) { return !food.visible() || ownerOf(food) != number; });
        return theirs;
    }
    void waitUntilBothAreUp() {
        child.waitUntil([this] { return state(1) == 2 && state(2) == 2; });
    }
    void waitForPresses() {
        child.waitUntil([this] {
            const auto left = foods();
            return std::ranges::any_of(left, [](const Clip& food) {
                return food.visible() && food.listensFor(Pointer::press);
            });
        });
    }
};

TEST(FeedByKind, TwoMonstersOfTwoColoursEatTheirOwnThreeFoodsForThreeRounds) {
    Feeding game;
    Player& child = game.child;
    for (int round = 1; round <= 3; ++round) {
        game.waitUntilBothAreUp();
        EXPECT_THAT(game.monster(1).currentFrame(), testing::AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_THAT(game.monster(2).currentFrame(), testing::AllOf(testing::Ge(4), testing::Le(7)));
        for (int number : {1, 2}) {
            const std::vector<Clip> theirs = game.foodsOf(number);
            ASSERT_EQ(theirs.size(), 3u);
            std::set<int> looks;
            for (const Clip& food : theirs) looks.insert(food.currentFrame());
            EXPECT_EQ(looks.size(), 3u) << "three different looks";
        }
        if (round == 1) {
            // A food of the first monster offered to the second is refused, and goes back.
            const Clip food = game.foodsOf(1).front();
            const Point at = food.position();
            child.forgetSounds();
            child.drag(food, game.mouth(2));
            EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
            EXPECT_EQ(game.state(2), 4) << "it refuses";
            EXPECT_EQ(food.position(), at);
        }
        child.forgetSounds();
        for (int eaten = 0; eaten < 6; ++eaten) {
            game.waitForPresses();
            const int number = eaten % 2 + 1;
            const Clip food = game.foodsOf(number).front();
            child.drag(food, game.mouth(number));
            EXPECT_EQ(game.state(number), 3) << "it eats";
            child.wait(100ms);
            EXPECT_FALSE(food.listensFor(Pointer::press)) << "an eaten food is gone for good";
        }
        child.waitToHear("BalloonBurst2");
        EXPECT_TRUE(game["bg.confetti"].visible());
    }
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

// One monster's meal ends, and the foods take presses again, while the other's food still shrinks.
TEST(FeedByKind, AFoodBeingEatenCannotBeTakenBackWhenTheOtherMonsterFinishesEating) {
    Feeding game;
    Player& child = game.child;
    game.waitUntilBothAreUp();
    child.drag(game.foodsOf(2).front(), game.mouth(2));
    child.wait(1s);
    const Clip food = game.foodsOf(1).front();
    child.drag(food, game.mouth(1));
    child.wait(450ms);
    EXPECT_EQ(game.state(2), 2) << "the second has eaten";
    EXPECT_TRUE(food.visible()) << "the first's food is still shrinking";
    EXPECT_FALSE(food.listensFor(Pointer::press));
}

TEST(FeedByKind, PickingAFoodUpSaysItsColourOnceAtATime) {
    Feeding game;
    Player& child = game.child;
    game.waitUntilBothAreUp();
    const Clip food = game.foodsOf(1).front();
    const std::string colour(food.frameLabel());
    child.forgetSounds();
    const Point grip = *child.reach(food);
    child.drag(grip, {grip.x, grip.y + 5});
    child.drag(*child.reach(food), {grip.x, grip.y + 10});
    EXPECT_EQ(child.timesHeard(colour), 1) << "not again while it is being said";
    child.wait(2s);
    child.drag(*child.reach(food), {grip.x, grip.y});
    EXPECT_EQ(child.timesHeard(colour), 2);
    EXPECT_EQ(child.timesHeard("UhohLady1"), 0) << "dropped anywhere else, it goes back quietly";
}

}  // namespace
}  // namespace vombu::test
