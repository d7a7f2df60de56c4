/*
 * Plays the two hide-and-seek games, numbers and shapes, by tapping the places where monsters
 * hide, and checks what is said, which layout is on show and how the peeking runs. Places whose
 * names contain "right" hide a monster, and the wrong ones bring up a cross. Both full games
 * repeat waitForRound and then findEveryMonster, whose count tells how often the name must have
 * been spoken.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

// These are frames of a place's clip. The enum is unscoped so that they compare directly with
// currentFrame().
enum State { found = 1, revealing = 2, peeking = 3, closed = 5 };

void waitForRound(GameSession& game) {
    game.child.waitUntil([&] { return game["right1"].listensFor(Pointer::click); });
}

// Gives how many there were. Afterwards she has heard only what finding them sounded like.
int findEveryMonster(GameSession& game) {
    game.child.forgetSounds();
    // The list is taken once before the first tap, so changes on the stage while tapping alter
    // neither who gets tapped nor the count.
    const auto places = game.root.childrenContaining("right");
    for (const Clip& place : places) game.child.tap(place);
    return std::ssize(places);
}

TEST(PeekabooNumbers, AChildFindsOneToTen) {
    GameSession game("PreK_PeekabooNumbers");
    Player& child = game.child;
    child.wait(1s);
    EXPECT_THAT(child.heard(), ElementsAre("find the hidden numbers", "Bg3"));

    child.tap(game["wrong1"]);
    EXPECT_EQ(child.timesHeard("UhohLady1"), 1);

    std::string layouts;
    for (int number = 1; number <= 10; ++number) {
        waitForRound(game);
        // Adds one digit a round, the root's frame, which is the layout. The final "1112222333"
        // means layout 1 for numbers 1 to 3, layout 2 for 4 to 7 and layout 3 for 8 to 10.
        layouts += std::to_string(game.root.currentFrame());
        EXPECT_EQ(game["right1.monster.obj1"].currentFrame(), number);
        // The opening prompt is still on record in round 1, because the sounds are first cleared
        // in findEveryMonster further down.
        EXPECT_EQ(child.timesHeard("find the hidden numbers"), number == 1 ? 1 : 0);
        child.wait(1s);

        const int monsters = findEveryMonster(game);
        EXPECT_EQ(child.timesHeard(std::to_string(number)), monsters);
        EXPECT_EQ(child.timesHeard("monstershiding"), monsters);
        child.waitUntil([&] { return game["right1"].currentFrame() == found; });
        EXPECT_EQ(game["right1.monster.obj1"].currentFrame(), number);
        if (number < 10) child.waitToHear("Whistle17");
    }
    EXPECT_EQ(layouts, "1112222333");

    child.waitToHear("BalloonBurst4");
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    EXPECT_EQ(child.timesHeard("SfxWindChime4"), 0);
}

TEST(PeekabooNumbers, ASecondWrongTapMovesTheCrossButDoesNotKeepItLonger) {
    GameSession game("PreK_PeekabooNumbers");
    waitForRound(game);
    game.child.tap(game["wrong1"]);
    // The second tap comes 200 ms after the first, and the cross is gone 50 ms after that. Its
    // time therefore runs from the first tap, as a fresh start would have kept it up longer.
    game.child.wait(200ms);
    game.child.tap(game["wrong2"]);
    EXPECT_TRUE(game["falseTick"].visible());
    // The cross stands 10 to the left of the place it marks.
    EXPECT_EQ(game["falseTick"].position(), game["wrong2"].position() - (Point{10, 0}));
    game.child.wait(50ms);
    EXPECT_FALSE(game["falseTick"].visible());
}

TEST(PeekabooNumbers, TheLastMonsterPeeksOverAndOverAndATapStartsItsPeekAgain) {
    GameSession game("PreK_PeekabooNumbers");
    waitForRound(game);
    game.child.wait(500ms);
    for (const Clip& place : game.root.childrenContaining("right")) {
        // right1 is left untapped so that one monster goes on peeking.
        if (place != game["right1"]) game.child.tap(place);
    }
    EXPECT_EQ(game["right2"].currentFrame(), revealing);
    EXPECT_FALSE(game["right2"].listensFor(Pointer::click));
    // The tap on another place has put the remaining monster back at the first frame of its peek.
    EXPECT_EQ(game["right1.monster"].currentFrame(), 1);
    for (int frame = 0; frame < 300; ++frame) {
        game.screen.tick();
        // Checked after each single tick, so even one frame outside the peeking state is caught,
        // and the test stops there.
        ASSERT_EQ(game["right1"].currentFrame(), peeking);
    }
}

TEST(PeekabooShapes, AChildFindsFiveShapesAndAMistakeDoesNotDisturbThePeek) {
    GameSession game("PreK_PeekabooShapes");
    Player& child = game.child;
    child.waitToHear("find the hidden shapes");

    std::string layouts;
    for (const std::string shape : {"diamond", "heart", "square", "triangle", "circle"}) {
        waitForRound(game);
        layouts += std::to_string(game.root.currentFrame());
        child.wait(1s);
        // The circle's peek is read from the monster itself, the other shapes' from the obj1
        // inside it.
        const Clip peek = game[shape == "circle" ? "right1.monster" : "right1.monster.obj1"];
        child.tap(game["wrong1"]);
        // After a second of peeking the clip is at frame 31, and the wrong tap must leave it
        // there. A peek started again would be back near its beginning.
        EXPECT_EQ(peek.currentFrame(), 31);

        const int monsters = findEveryMonster(game);
        EXPECT_EQ(child.timesHeard(shape), monsters);
    }
    // Diamond and heart share layout 1, square and triangle layout 2, and the circle has layout 3.
    EXPECT_EQ(layouts, "11223");
    child.waitUntil([&] { return game.finished(); });
}

}  // namespace
}  // namespace vombu::test
