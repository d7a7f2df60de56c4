/*
 * Plays the egg game row by row and checks the patterns it draws, the answers to right and wrong
 * drops, and its ending. The Eggs helper finds the row and the options by name prefix among the
 * clips on the screen and sorts them left to right. numberOf gives an egg's kind, and an
 * eggVibration at frame 2 marks the gap. Tests call waitForTheRow before they read a row, and they
 * fetch the option and the gap anew for each drag because both change with the row.
 */
#include <gmock/gmock.h>

#include "common/Clips.hpp"
#include "common/Sounds.hpp"
#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr double screenWidth = 1280, screenHeight = 720;  // as a session opens by default

struct Eggs : GameSession {
    explicit Eggs(std::uint64_t seed = 1) : GameSession("PreK_PatternEggs", {.seed = seed}) {
        child.waitUntil([this] { return root && root.find("confity"); });
    }

    // The edges do not count as on the screen: a clip at x 0 or 1280 is left out. The height is
    // not looked at.
    bool onScreen(const Clip& clip) const {
        return clip.visible() && clip.x() > 0 && clip.x() < screenWidth;
    }
    // Those on the screen whose names begin so, left to right.
    std::vector<Clip> shown(std::string_view prefix) const {
        std::vector<Clip> found = childrenStarting(root, prefix);
        std::erase_if(found, [this](const Clip& clip) { return !onScreen(clip); });
        // digitsOf, the place of the gap and the order of a pair are all read from this sequence,
        // so the sort must stay.
        std::ranges::sort(found, {}, &Clip::x);
        return found;
    }
    // The prefix has to match from the start of the name, so "optionEgg" clips do not get into the
    // row.
    std::vector<Clip> row() const { return shown("egg"); }
    std::vector<Clip> options() const { return shown("optionEgg"); }
    Clip gap() const {
        for (const Clip& egg : row()) {
            if (egg["eggVibration"].currentFrame() == 2) return egg;
        }
        // An empty Clip tests as false, which is how waitForTheRow and the tests tell that there
        // is no gap.
        return {};
    }
    // The option of the gap's kind, or the other one.
    Clip option(bool fits) const {
        for (const Clip& choice : options()) {
            // With a gap of kind 4 and options 4 and 7, asking for a fit gives the 4. Asking for a
            // misfit passes over the 4, as true is not false, and gives the 7.
            if ((numberOf(choice) == numberOf(gap())) == fits) return choice;
        }
        return {};
    }
    Clip rightOption() const { return option(true); }
    Clip wrongOption() const { return option(false); }
    void waitForTheRow() {
        child.waitUntil([this] {
            // The size is checked before the first option is indexed, as there may be none on the
            // screen yet.
            return gap() && options().size() == 2 && options()[0].listensFor(Pointer::press);
        });
    }
};

// The row read as digits: 0 for the left option's kind, 1 for the right one's.
std::string digitsOf(const Eggs& game) {
    const int first = numberOf(game.options()[0]);
    std::string digits;
    // With options 3 and 8, a row of 3 8 3 8 reads "0101". The egg in the gap already carries its
    // kind, so the row is complete before anything is dropped.
    for (const Clip& egg : game.row()) digits += numberOf(egg) == first ? '0' : '1';
    return digits;
}

TEST(PatternEggs, FourRowsHatchWithOnePraiseEachAndConfettiEnds) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Eggs game(seed);
        Player& child = game.child;
        EXPECT_EQ(child.timesHeard("complete the pattern"), 1);
        for (int activity = 1; activity <= 4; ++activity) {
            SCOPED_TRACE(activity);
            game.waitForTheRow();
            const std::string digits = digitsOf(game);
            // An assertion that ends the test, because the halves compared below need all six
            // digits.
            ASSERT_EQ(digits.size(), activity == 1 ? 4u : 6u);
            if (activity <= 2) {
                EXPECT_THAT(digits, testing::AnyOf("0101", "1010", "010101", "101010"));
            } else {
                EXPECT_EQ(digits.substr(0, 3), digits.substr(3)) << "a unit of three, twice";
                // Equal halves alone would let "000000" through, so the unit must also hold both
                // kinds, as in "011011".
                EXPECT_NE(digits.find('0'), std::string::npos);
                EXPECT_NE(digits.find('1'), std::string::npos);
                const std::vector<Clip> eggs = game.row();
                const auto gapAt = std::ranges::find(eggs, game.gap()) - eggs.begin();
                // Places count from 0, so the gap is at 3, 4 or 5 and the first three eggs show
                // the unit whole.
                EXPECT_GE(gapAt, 3) << "the gap is in the second unit";
            }
            EXPECT_EQ(game["tapHand"].visible(), activity == 1) << "the hand shows in row 1 only";

            child.forgetSounds();
            if (activity == 1) {
                const Clip wrong = game.wrongOption();
                const Point home = wrong.position();
                child.drag(wrong, game.gap());
                EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
                EXPECT_EQ(wrong.position(), home) << "the wrong egg jumps back";
                EXPECT_TRUE(wrong["shadow"].visible());
            }
            child.drag(game.rightOption(), game.gap());
            EXPECT_FALSE(game["tapHand"].visible());
            // Rows 1 to 3 lead to two new options and row 4 to the confetti, so the wait takes
            // either. The counts below cover the time since forgetSounds, with the wrong drop of
            // row 1 included.
            child.waitUntil(
                [&] { return game.options().size() == 2 || game["confity"].visible(); });
            EXPECT_EQ(child.timesHeard("Crack1"), 1);
            EXPECT_EQ(child.timesHeard("SfxWindChime4"), 1);
            EXPECT_EQ(child.timesHeard("BirdChirp1"), 1);
            int praises = 0;
            for (const std::string_view word : appreciationWords) {
                praises += child.timesHeard(word);
            }
            EXPECT_EQ(praises, 1) << "one praise word a row";
        }
        child.waitUntil([&] { return game["confity"].visible(); });
        EXPECT_FALSE(game.home.visible());
        EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
        child.waitUntil([&] { return game.finished(); });
        EXPECT_EQ(child.timesHeard("SfxWindChime1"), 1);
        EXPECT_EQ(child.timesSent("individualContentOver"), 1);
    }
}

// A pair drawn again on its own can repeat the last row's, so this takes many games to show.
TEST(PatternEggs, NoTwoRowsInARowHaveTheSamePairInTheSameOrder) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        Eggs game(seed);
        // Two zeros stand for no row yet. The two options of a row differ in kind, so the first
        // pair cannot match them.
        std::array<int, 2> lastPair{};
        for (int activity = 1; activity <= 4; ++activity) {
            game.waitForTheRow();
            const std::array<int, 2> pair{numberOf(game.options()[0]), numberOf(game.options()[1])};
            // The order counts: 8 and 3 may follow 3 and 8, but 3 and 8 may not come twice
            // running.
            ASSERT_NE(pair, lastPair) << "seed " << seed << ", row " << activity;
            lastPair = pair;
            game.child.drag(game.rightOption(), game.gap());
        }
    }
}

TEST(PatternEggs, AnEggLetGoAnywhereButItsNestSaysUhOhAndGoesBack) {
    Eggs game;
    Player& child = game.child;
    game.waitForTheRow();
    const Clip right = game.rightOption();
    const Point home = right.position();
    const Point grip = *child.reach(right);
    child.forgetSounds();
    child.tapAt(grip);
    EXPECT_EQ(child.heard(), (std::vector<std::string>{"Sfx pick", "UhohLady1"}));
    EXPECT_EQ(right.position(), home);
    EXPECT_TRUE(right["shadow"].visible());
    // Straight along the x of the grip to y 432, which is 0.6 of 720.
    child.drag(grip, {grip.x, 0.6 * screenHeight});
    EXPECT_EQ(child.timesHeard("UhohLady1"), 2) << "beside the nest";
    EXPECT_EQ(right.position(), home);
    EXPECT_TRUE(game.gap()) << "the nest is still empty";
}

TEST(PatternEggs, LeavingStopsTheHandAndTheConfettiSendsNothing) {
    Eggs handShown;
    handShown.waitForTheRow();
    const Clip hand = handShown["tapHand"];
    handShown.leave();
    // Read after leaving, so 1.5 seconds without a change shows that the hand's movement has
    // ended.
    const Point stopped = hand.position();
    handShown.child.wait(1500ms);
    EXPECT_EQ(hand.position(), stopped);

    Eggs ending;
    for (int activity = 1; activity <= 4; ++activity) {
        ending.waitForTheRow();
        ending.child.drag(ending.rightOption(), ending.gap());
    }
    ending.child.waitUntil([&] { return ending["confity"].visible(); });
    ending.leave();
    // Gives an ending that was still scheduled the time to send its message, which must not come.
    ending.child.wait(6s);
    EXPECT_EQ(ending.child.timesSent("individualContentOver"), 0);
}

}  // namespace
}  // namespace vombu::test
