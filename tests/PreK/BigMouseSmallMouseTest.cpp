/*
 * A simulated child plays a sorting game with two foods and two plates, in five rounds and then
 * once with a drop that misses both plates. The session's helpers look clips up afresh by number,
 * and the parity of a food's frame tells which plate it belongs on. The tests wait for both foods,
 * forget the sounds heard so far, drag, and then count sounds and look at what is shown.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

struct Mice : GameSession {
    Mice() : GameSession("PreK_BigMouseSmallMouse") {
        child.waitUntil([this] { return root && root.find("confity"); });
    }

    Clip food(int board) const { return root["skate" + std::to_string(board) + ".fruit"]; }
    Clip plate(int number) const { return root["bg.place" + std::to_string(number)]; }
    Clip mouse(int number) const { return root["bg.rat" + std::to_string(number)]; }
    // Big foods, on the odd frames, go to the big mouse's plate.
    int plateFor(const Clip& fruit) const { return fruit.currentFrame() % 2 == 1 ? 1 : 2; }
    // Listening for a press is not enough: the finger must also find a point on both foods, since
    // the tests drag from there.
    void waitForTheFoods() {
        child.waitUntil([this] {
            return food(1).listensFor(Pointer::press) && food(2).listensFor(Pointer::press) &&
                   child.reach(food(1)) && child.reach(food(2));
        });
    }
};

TEST(BigMouseSmallMouse, EachMouseEatsTheFoodOfItsSizeForFiveRounds) {
    Mice game;
    Player& child = game.child;
    EXPECT_EQ(child.timesHeard("sort them correctly"), 1);
    for (int round = 1; round <= 5; ++round) {
        game.waitForTheFoods();
        EXPECT_NE(game.food(1).currentFrame() % 2, game.food(2).currentFrame() % 2)
            << "one food for each plate";
        child.forgetSounds();
        if (round == 1) {
            const Clip fruit = game.food(1);
            const Point home = fruit.position();
            // Since the plates are 1 and 2, subtracting from 3 gives the other one: a food for
            // plate 1 goes to plate 2.
            child.drag(fruit, game.plate(3 - game.plateFor(fruit)));
            EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
            EXPECT_EQ(fruit.position(), home) << "the wrong plate sends it home";
        }
        for (int board : {1, 2}) {
            const Clip fruit = game.food(board);
            const int number = game.plateFor(fruit);
            // The second food is deaf while the first is being eaten, so a drag made too early
            // would do nothing.
            child.waitUntil([&] { return fruit.listensFor(Pointer::press); });
            child.drag(fruit, game.plate(number));
            // Sounds were forgotten before the first food, so the chimes heard equal the board
            // number: 1, then 2.
            EXPECT_EQ(child.timesHeard("SfxWindChime4"), board);
            EXPECT_TRUE(game.mouse(number).visible()) << "its mouse comes out to eat it";
            EXPECT_FALSE(game.food(3 - board).listensFor(Pointer::press)) << "not while it eats";
            child.waitUntil([&] { return !fruit.visible(); });
            EXPECT_EQ(child.timesHeard("MouseSqueaks3"), board);
            child.waitUntil([&] { return !game.mouse(number).visible(); });
        }
    }
    child.waitUntil([&] { return game["confity"].visible(); });
    EXPECT_FALSE(game.home.visible());
    child.wait(1900ms);
    EXPECT_FALSE(game.finished());
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

TEST(BigMouseSmallMouse, AFoodDroppedOnNoPlateSaysUhOhAndGoesHome) {
    Mice game;
    Player& child = game.child;
    game.waitForTheFoods();
    // The foods belong on different plates, so if food 1 is not for plate 2, food 2 is.
    const Clip fruit = game.food(game.plateFor(game.food(1)) == 2 ? 1 : 2);  // a small one
    const Point home = fruit.position();
    child.forgetSounds();
    const Point grip = *child.reach(fruit);
    child.drag(grip, {grip.x, 20});
    EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
    EXPECT_EQ(fruit.position(), home);
}

}  // namespace
}  // namespace vombu::test
