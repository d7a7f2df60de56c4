/*
 * Plays the puzzle game from one to ten: pieces pop in, the child puts them together, and the
 * finished figure is fed to a monster. Tasty only hands the game's settings to PuzzleFeedSession,
 * whose helpers do the steps. Their order matters: all pieces in, assemble, wait until the monster
 * is hungry, then drag the figure.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "PreK/PuzzleFeedSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

constexpr int numbers = 10, slots = 20;

struct Tasty : PuzzleFeedSession {
    explicit Tasty(const Conditions& conditions = {})
        : PuzzleFeedSession("PreK_TastyNumbers", "Numbers", slots, conditions) {}
};

// Holds the figure by its middle, and takes the finger to `to` in a few steps.
void holdFigureAt(Tasty& game, Point to) {
    const Point grip = *game.child.reach(game.figure());
    game.child.press(grip);
    for (int step = 1; step <= 4; ++step) {
        // The 4.0 keeps the division fractional: the finger goes to 0.25, 0.5, 0.75 and 1 of the
        // way.
        game.child.move(grip + (to - grip) * (step / 4.0));
        game.child.wait(34ms);
    }
    // Gives the monster time to follow. The finger stays down, so the caller must release it.
    game.child.wait(300ms);
}

TEST(TastyNumbers, TheChildBuildsOneToTenAndFeedsEachToItsMonster) {
    Tasty game;
    Player& child = game.child;
    EXPECT_EQ(child.timesHeard("complete the puzzle"), 1);
    std::vector<int> fedTo;
    for (int number = 1; number <= numbers; ++number) {
        SCOPED_TRACE(number);
        game.waitForAllPieces();
        EXPECT_EQ(game.pieces().size(), 4U) << "10 too is cut in four";
        if (number == 1) {
            // Dropped on another piece's place, a piece is refused and goes back.
            const std::vector<Clip> pieces = game.pieces();
            const Point home = pieces[0].position();
            child.forgetSounds();
            child.drag(pieces[0], game.placeOf(pieces.back()));
            // Only the refusal sounds, and the piece is back home by the time the drag returns.
            EXPECT_THAT(child.heard(), ElementsAre("Wrong3"));
            EXPECT_EQ(pieces[0].position(), home);
        }
        child.forgetSounds();
        game.assemble();
        // One beep for each piece, and the number's name only after the last.
        EXPECT_THAT(child.heard(), ElementsAre("SfxBeep4", "SfxBeep4", "SfxBeep4", "SfxBeep4",
                                               std::to_string(number)));
        EXPECT_TRUE(game.figure().visible());
        game.waitUntilHungry();
        EXPECT_EQ(child.timesHeard("WhistleShort11"), 1);
        // Read once the monster is hungry and kept, because the checks below follow this same
        // monster until it retreats.
        const int eater = game.shownMonster();
        const Clip figure = game.figure();
        if (number == 1) {
            // Dropped beside the monster, it goes back, and the monster waits again.
            game.dropFigureBeside();
            // Frame 1 is the figure at rest; it shows frame 2 while held.
            EXPECT_EQ(figure.currentFrame(), 1);
            EXPECT_TRUE(game.monster(eater)["hungryAnimation"].playing());
            EXPECT_TRUE(figure.listensFor(Pointer::press)) << "as often as it takes";
        }
        child.drag(figure, game.monster(eater)["hitArea"]);
        EXPECT_FALSE(figure.visible()) << "eaten";
        EXPECT_TRUE(game.monster(eater)["eatingAnimation"].visible());
        fedTo.push_back(eater);
        // Cleared after the feeding, so the chews counted below belong to this meal. Their number
        // is not fixed.
        child.forgetSounds();
        child.waitUntil([&] { return game.monster(eater)["retreatAnimation"].visible(); });
        EXPECT_GE(child.timesHeard("Chew1"), 1);
    }
    // In order of the numbers: 1 goes to monster 3, 2 to monster 1, and so on to 10, again for
    // monster 1.
    EXPECT_THAT(fedTo, ElementsAre(3, 1, 3, 1, 3, 2, 3, 2, 2, 1));
    child.waitToHear("BalloonBurst2");
    EXPECT_TRUE(game["conf"].visible());
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

TEST(TastyNumbers, PiecesPopInOneByOneAndCanBeTakenAsTheyGrow) {
    Tasty game;
    Player& child = game.child;
    const std::vector<Clip> pieces = game.pieces();
    EXPECT_EQ(pieces[0].scaleX(), 0);
    EXPECT_FALSE(child.reach(pieces[0])) << "nothing to press before it grows";
    // Catches the piece half grown, to show that it can be dragged and placed before it reaches
    // full size.
    child.waitUntil([&] { return pieces[0].scaleX() > 0.5; });
    EXPECT_LT(pieces[0].scaleX(), 1);
    EXPECT_EQ(pieces[1].scaleX(), 0) << "one after another";
    child.drag(pieces[0], game.placeOf(pieces[0]));
    EXPECT_EQ(pieces[0].position(), game.placeOf(pieces[0]).position());
    game.waitForAllPieces();
    // Nothing has cleared the sounds, so this counts all four pieces since the start.
    EXPECT_EQ(child.timesHeard("win"), 4) << "a whoop for each";

    // A placed piece stays put.
    const Point placed = pieces[0].position();
    const Point grip = *child.reach(pieces[0]);
    child.drag(grip, {grip.x - 150, grip.y});
    EXPECT_EQ(pieces[0].position(), placed);
}

TEST(TastyNumbers, TheFigureCannotBeTakenWhileTheMonsterPopsUp) {
    Tasty game;
    Player& child = game.child;
    game.assemble();
    // Monster 3 is the one that comes for the number 1.
    const Clip popping = game.monster(3)["poppingAnimation"];
    child.waitUntil([&] { return popping.visible(); });
    const Clip figure = game.figure();
    const Point home = figure.position();
    const Point grip = *child.reach(figure);
    // The drag goes straight up by 200 while the monster is still popping; the figure must be back
    // home or never have left.
    child.drag(grip, {grip.x, grip.y - 200});
    EXPECT_EQ(figure.position(), home);
    EXPECT_FALSE(game.monster(3)["eatingAnimation"].visible());
    game.waitUntilHungry();
    EXPECT_FALSE(popping.visible());
}

TEST(TastyNumbers, TheMonsterWatchesTheHeldFigureOpenMouthed) {
    Tasty game;
    Player& child = game.child;
    game.assemble();
    game.waitUntilHungry();
    const Clip monster = game.monster(3);
    child.forgetSounds();
    // First 300 to the left of the eye, then 300 to the right, both level with it.
    for (const double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side);
        const Clip eye = monster["eye1"];
        const Point to = eye.stagePosition() + Point{side * 300, 0};
        holdFigureAt(game, to);
        EXPECT_TRUE(eye.visible() && monster["staticEyes"].visible() && monster["mouth"].visible());
        EXPECT_EQ(game.figure().currentFrame(), 2);
        // Drawn looking down, an eye turns a quarter less than the finger's bearing from it.
        const Point seen = monster.globalToLocal(to) - eye.position();
        EXPECT_NEAR(eye.rotation(), std::atan2(seen.y, seen.x) * 180 / std::numbers::pi - 90, 0.5);
        EXPECT_NEAR(std::abs(eye.rotation()), 90, 10) << "sideways";
        // Ends the hold, so the eye and mouth hide and the figure can be pressed again for the
        // other side.
        child.release(to);
        EXPECT_FALSE(eye.visible() || monster["mouth"].visible());
    }
    EXPECT_EQ(child.timesHeard("Slurp16"), 2) << "once as the mouth opens each time";
}

}  // namespace
}  // namespace vombu::test
