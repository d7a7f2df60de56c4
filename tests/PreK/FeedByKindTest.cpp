/*
 * Plays two feeding games built on one template through the pointer, and checks which monster
 * takes which food, what is said and when a food can be grabbed. A Layout tells where each game
 * keeps its monsters' states and the looks of its foods, so the helpers of Feeding work for both.
 * They read state, kind and owner afresh from the clips at each call and cache nothing, so the
 * answers change as the monsters move on. Tests therefore wait until both monsters are idle before
 * they look for mouths, and wait for the foods to take presses again between two meals.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

// A food's look clip holds its kinds in runs of this many frames: frames 1 to 5 are kind 1, 6 to
// 10 are kind 2, and so on.
constexpr int looksEach = 5;

// Where a game of the template keeps what the tests look at.
struct Layout {
    const char* game;
    const char* states;  // the monster's clip whose frame is its state; "" for the monster itself
    const char* look;    // the food's clip whose frame is its look; "" for the food itself
    // Frame numbers of the state clip, counted from 1.
    int idle, eating, refusal;
    const char* badges[2];  // the child of each state clip that shows its monster's kind, if any
    // Indexed by state - 1, so a monster in state 2 shows its badge inside the second clip named
    // here. Not read when there are no badges.
    const char* stateClips[6];
};

// No badges here, which makes kindOf read the monster's own frame; the state sits one level down,
// in frm1.
constexpr Layout byColour{"PreK_FeedByColor", "frm1", "", 2, 3, 4, {}, {}};
// Here the monster's own frame is its state, so its kind has to come from a badge inside the clip
// of that state. The two monsters name their badges differently.
constexpr Layout byShape{"PreK_FeedTheShapes",
                         "",
                         "c11.c1_1",
                         1,
                         2,
                         3,
                         {"m11_1", "m12_1"},
                         {"frm1", "frm2", "frm3", "frm4", "down", "up"}};

struct Feeding : GameSession {
    // The layout is kept by reference and must outlive the session, as the two constants above do.
    // The monsters' clip may not be there at once, and the other helpers look inside it, hence the
    // wait.
    explicit Feeding(const Layout& layout = byColour) : GameSession(layout.game), layout(layout) {
        child.waitUntil([this] { return root && root.find("bg.monsters"); });
    }

    Clip monster(int number) const { return root["bg.monsters.Monster" + std::to_string(number)]; }
    Clip mouth(int number) const { return monster(number)["frm1._hitArea"]; }
    Clip states(int number) const {
        return *layout.states ? monster(number)[layout.states] : monster(number);
    }
    int state(int number) const { return states(number).currentFrame(); }
    // The kind the monster shows: by its own frame, or by the badge of the state it is in.
    int kindOf(int number) const {
        // A null first badge stands for the whole pair.
        if (!layout.badges[0]) return monster(number).currentFrame();
        const Clip shown = monster(number)[layout.stateClips[state(number) - 1]];
        return shown[layout.badges[number - 1]].currentFrame();
    }
    Clip look(const Clip& food) const { return *layout.look ? food[layout.look] : food; }
    std::vector<Clip> foods() const { return root["bg.monsters"].childrenContaining("fruit"); }
    // The monster whose kind the food shows.
    int ownerOf(const Clip& food) const {
        // With looks in fives, frame 12 gives (12 - 1) / 5 + 1 = 3, so the food is the first
        // monster's if that one shows kind 3. Anything else counts as the second's, without a look
        // at the second monster.
        return (look(food).currentFrame() - 1) / looksEach + 1 == kindOf(1) ? 1 : 2;
    }
    std::vector<Clip> foodsOf(int number) const {
        std::vector<Clip> theirs = foods();
        // A food that is still shrinking is visible, so it is still counted here.
        std::erase_if(theirs,
                      [&](const Clip& food) { return !food.visible() || ownerOf(food) != number; });
        return theirs;
    }
    void waitUntilBothAreUp() {
        child.waitUntil([this] { return state(1) == layout.idle && state(2) == layout.idle; });
    }
    // A food of one monster offered to the other is refused, and goes back.
    void offerToTheOther(int owner) {
        // Turns 1 into 2 and 2 into 1.
        const int other = 3 - owner;
        const Clip food = foodsOf(owner).front();
        const Point at = food.position();
        // Makes the count below that of this one drag.
        child.forgetSounds();
        child.drag(food, mouth(other));
        EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
        EXPECT_EQ(state(other), layout.refusal) << "it refuses";
        EXPECT_EQ(food.position(), at);
    }
    void waitForPresses() {
        child.waitUntil([this] {
            const auto left = foods();
            // One food that listens is enough: those already eaten no longer do, so waiting for
            // the whole lot would not end.
            return std::ranges::any_of(left, [](const Clip& food) {
                return food.visible() && food.listensFor(Pointer::press);
            });
        });
    }

    const Layout& layout;
};

TEST(FeedByKind, TwoMonstersOfTwoColoursEatTheirOwnThreeFoodsForThreeRounds) {
    Feeding game;
    Player& child = game.child;
    for (int round = 1; round <= 3; ++round) {
        game.waitUntilBothAreUp();
        // The two ranges do not overlap, so the monsters can't come up in the same colour.
        EXPECT_THAT(game.monster(1).currentFrame(), testing::AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_THAT(game.monster(2).currentFrame(), testing::AllOf(testing::Ge(4), testing::Le(7)));
        for (int number : {1, 2}) {
            const std::vector<Clip> theirs = game.foodsOf(number);
            ASSERT_EQ(theirs.size(), 3u);
            std::set<int> looks;
            for (const Clip& food : theirs) looks.insert(food.currentFrame());
            EXPECT_EQ(looks.size(), 3u) << "three different looks";
        }
        if (round == 1) game.offerToTheOther(1);
        child.forgetSounds();
        for (int eaten = 0; eaten < 6; ++eaten) {
            game.waitForPresses();
            // The monsters take turns, 1, 2, 1, 2, 1, 2, which uses up three foods each.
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
    // This head start lets the second monster finish its meal while the first one's food is only
    // 450 ms into its own.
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
    // A move of a few pixels picks the food up and lets it go away from the mouths.
    child.drag(grip, {grip.x, grip.y + 5});
    child.drag(*child.reach(food), {grip.x, grip.y + 10});
    EXPECT_EQ(child.timesHeard(colour), 1) << "not again while it is being said";
    child.wait(2s);
    child.drag(*child.reach(food), {grip.x, grip.y});
    // Two in total, since the sounds were not forgotten after the first word.
    EXPECT_EQ(child.timesHeard(colour), 2);
    EXPECT_EQ(child.timesHeard("UhohLady1"), 0) << "dropped anywhere else, it goes back quietly";
}

// Each round two monsters come up wearing two shapes, and each eats its own two foods; in the
// last round Home goes as the confetti's cheer begins.
TEST(FeedByKind, TwoMonstersWearingShapesEatTheirOwnTwoFoodsForThreeRounds) {
    Feeding game(byShape);
    Player& child = game.child;
    const Rect home = game.home.stageBox();
    EXPECT_NEAR(home.height, 0.10 * 720, 1);
    EXPECT_NEAR(home.x, 0.02 * 1280, 1);
    // The top margin is a share of the width too: 12.8 pixels, where the same share of the height
    // would be 7.2.
    EXPECT_NEAR(home.y, 0.01 * 1280, 1);
    for (int round = 1; round <= 3; ++round) {
        game.waitUntilBothAreUp();
        // A mouth is there only while its monster waits.
        const Point mouths[] = {game.mouth(1).stageBox().centre(),
                                game.mouth(2).stageBox().centre()};
        EXPECT_THAT(game.kindOf(1), testing::AllOf(testing::Ge(1), testing::Le(5)));
        EXPECT_THAT(game.kindOf(2), testing::AllOf(testing::Ge(6), testing::Le(10)));
        ASSERT_EQ(game.foods().size(), 4u);
        for (int number : {1, 2}) {
            const std::vector<Clip> theirs = game.foodsOf(number);
            ASSERT_EQ(theirs.size(), 2u);
            EXPECT_NE(game.look(theirs[0]).currentFrame(), game.look(theirs[1]).currentFrame());
            EXPECT_DOUBLE_EQ(theirs[0].scaleX(), 0.9);
        }
        if (round == 1) {
            game.offerToTheOther(2);
            // The refusing monster has to be idle again before it can be fed.
            game.waitUntilBothAreUp();
        }
        child.forgetSounds();
        for (int eaten = 0; eaten < 4; ++eaten) {
            game.waitForPresses();
            const int number = eaten % 2 + 1;
            const Clip food = game.foodsOf(number).front();
            // Uses the point noted while both waited, as the mouth clip can't be counted on
            // between meals.
            child.drag(*child.reach(food), mouths[number - 1]);
            EXPECT_EQ(game.state(number), 2) << "it eats";
            // The badge is now read from the eating clip, and must still show the kind of the
            // food: look 28 gives 27 / 5 + 1 = 6.
            EXPECT_EQ(game.kindOf(number), (game.look(food).currentFrame() - 1) / looksEach + 1);
        }
        child.waitToHear("BalloonBurst2");
        EXPECT_TRUE(game.home.visible());
        child.waitUntil([&] { return game["bg.confetti"].currentFrame() >= 8; });
        EXPECT_EQ(game.home.visible(), round < 3);
    }
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

// Only a monster that waits, mouth open, refuses a food of the other's: not while it comes up,
// refuses already, or eats.
TEST(FeedByKind, AMonsterOfShapesRefusesOnlyWhileItWaits) {
    Feeding game(byShape);
    Player& child = game.child;
    const Clip wrong = game.foodsOf(1).front();
    // The monster is still on its way up, so the drop aims at its body and not at a mouth.
    const Point upAt = game.monster(2).stageBox().centre();
    child.forgetSounds();
    child.drag(*child.reach(wrong), upAt);
    EXPECT_EQ(child.timesHeard("UhohLady1"), 0) << "coming up";
    game.waitUntilBothAreUp();
    child.drag(wrong, game.mouth(2));
    EXPECT_EQ(child.timesHeard("UhohLady1"), 1) << "waiting";
    const Point refusingAt = game.monster(2).stageBox().centre();
    child.drag(*child.reach(wrong), refusingAt);
    // The count runs on from the first refusal, so a second one would make it 2.
    EXPECT_EQ(child.timesHeard("UhohLady1"), 1) << "refusing already";
    game.waitUntilBothAreUp();
    child.drag(game.foodsOf(2).front(), game.mouth(2));
    game.waitForPresses();
    child.drag(*child.reach(wrong), game.monster(2).stageBox().centre());
    // Shows that the drop did fall within the meal; an idle monster would have refused it.
    EXPECT_EQ(game.state(2), 2);
    EXPECT_EQ(child.timesHeard("UhohLady1"), 1) << "eating";
}

// Whatever its shape, no word starts while the last one is being said.
TEST(FeedByKind, PickingAFoodUpSaysItsShapeButNeverOverAnotherWord) {
    Feeding game(byShape);
    Player& child = game.child;
    game.waitUntilBothAreUp();
    const Clip first = game.foodsOf(1).front(), second = game.foodsOf(2).front();
    const std::string shape(game.look(first).frameLabel()), other(game.look(second).frameLabel());
    child.forgetSounds();
    const Point place = *child.reach(second);
    // Lets the first food go beside the second, so both words are asked for in quick succession.
    child.drag(*child.reach(first), {place.x, place.y + 5});
    child.drag(*child.reach(second), {place.x, place.y + 10});
    EXPECT_EQ(child.timesHeard(shape), 1);
    EXPECT_EQ(child.timesHeard(other), 0);
    child.wait(2s);
    // After the pause the same food does speak, so its silence above came from the other word and
    // not from the food.
    child.drag(*child.reach(second), place);
    EXPECT_EQ(child.timesHeard(other), 1);
}

}  // namespace
}  // namespace vombu::test
