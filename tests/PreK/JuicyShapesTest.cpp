/*
 * Plays whole games of the shape puzzle by pointer: assemble the pieces, hear the word, drag the
 * finished figure to its monster, five rounds over. Juicy sets up the session, and playThrough
 * checks one game and returns the slots it met. The test repeats this over seven seeds and
 * compares the returned lists, so that variety and coverage are judged across games.
 */
#include <gmock/gmock.h>

#include <set>

#include "PreK/PuzzleFeedSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

constexpr int rounds = 5, slots = 12;

// The word of each slot, and with it the monster that eats it and how: slots 0 to 2 go to the
// first monster, each with a look of its own, 3 to 5 to the second, and so on.
constexpr const char* wordOf[slots] = {"square",   "heart",     "diamond",   "diamond",
                                       "triangle", "rectangle", "rectangle", "star",
                                       "square",   "circle",    "heart",     "star"};

// The slot count goes to the base session; the conditions let a test choose the seed.
struct Juicy : PuzzleFeedSession {
    explicit Juicy(const Conditions& conditions = {})
        : PuzzleFeedSession("PreK_JuicyShapes", "Shapes", slots, conditions) {}
};

// The slots of a game, played through by the pointer alone, with one piece dropped astray and one
// figure dropped beside its monster.
std::vector<int> playThrough(Juicy& game) {
    Player& child = game.child;
    // Must come before the first forgetSounds, which would drop the instruction from the record.
    EXPECT_EQ(child.timesHeard("complete the puzzle"), 1);
    std::vector<int> played;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        // Pieces and slot are read anew in each round, once all the pieces are there.
        game.waitForAllPieces();
        const int slot = game.slot();
        played.push_back(slot);
        const std::vector<Clip> pieces = game.pieces();
        if (round == 1) {
            const Point home = pieces[0].position();
            // The grip is a point where the pointer can take hold of the piece; dropped 150
            // higher, the piece must go back to its place.
            const Point grip = *child.reach(pieces[0]);
            child.forgetSounds();
            child.drag(grip, {grip.x, grip.y - 150});
            EXPECT_THAT(child.heard(), ElementsAre("Wrong3"));
            EXPECT_EQ(pieces[0].position(), home);
        }
        child.forgetSounds();
        game.assemble();
        // One beep for each piece and then the word: slot 7 with four pieces would give four beeps
        // and "star".
        std::vector<std::string> expected(pieces.size(), "SfxBeep4");
        expected.emplace_back(wordOf[slot]);
        EXPECT_EQ(child.heard(), expected);
        game.waitUntilHungry();
        const int eater = game.shownMonster();
        // Slot 7 goes to monster 7 / 3 = 2 and, further down, has look 7 % 3 + 1 = 2, so Juice2
        // alone may show.
        EXPECT_EQ(eater, slot / 3);
        const Clip figure = game.figure();
        if (round == 1) {
            game.dropFigureBeside();
            // The missed figure must still take a press, as the next drag picks it up again.
            EXPECT_TRUE(figure.listensFor(Pointer::press));
        }
        child.drag(figure, game.monster(eater)["hitArea"]);
        const Clip meal = game.monster(eater)["eatingAnimation"];
        const int look = slot % 3 + 1;
        EXPECT_EQ(meal["eatingfruit"].currentFrame(), look);
        for (int juice = 1; juice <= 3; ++juice) {
            EXPECT_EQ(meal["Juice" + std::to_string(juice)].visible(), juice == look) << juice;
        }
        // Wait for the monster to retreat, or the next round would begin during the meal.
        child.waitUntil([&] { return game.monster(eater)["retreatAnimation"].visible(); });
    }
    child.waitToHear("BalloonBurst2");
    EXPECT_TRUE(game["conf"].visible());
    EXPECT_FALSE(game.home.visible());
    EXPECT_FALSE(game.puzzle()["incompletePiece" + std::to_string(played.back())].visible());
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
    return played;
}

TEST(JuicyShapes, EachGamePlaysFiveOfTheTwelveShapesInItsOwnOrder) {
    std::set<std::vector<int>> orders;
    std::set<int> reached;
    // Seven games of five rounds make 35 draws for twelve slots. If the shuffle changes, these
    // seeds may no longer reach them all, and the range may have to grow.
    for (std::uint64_t seed = 1; seed <= 7; ++seed) {
        SCOPED_TRACE(seed);
        Juicy game({.seed = seed});
        const std::vector<int> played = playThrough(game);
        // A set drops duplicates, so equal sizes mean that five different slots were played.
        EXPECT_EQ(std::set(played.begin(), played.end()).size(), played.size()) << "no repeats";
        orders.insert(played);
        reached.insert(played.begin(), played.end());
    }
    EXPECT_EQ(orders.size(), 7U) << "shuffled anew each game";
    EXPECT_EQ(reached.size(), std::size_t{slots}) << "so every word and monster was checked";
}

}  // namespace
}  // namespace vombu::test
