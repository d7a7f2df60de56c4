/*
 * Plays the snake game through four rounds and checks the finished colours, the refused drops and
 * the ending. A colour is a clip's current frame, and a segment at the blank frame is the gap. The
 * Snake helper works out the missing colour from another segment that the pattern makes equal,
 * then picks the matching piece. This needs an open gap, so the pieces are fetched before the drag
 * that fills it.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr int blankFrame = 8;

struct Snake : GameSession {
    Snake() : GameSession("PreK_PatternSnake") {
        child.waitUntil([this] { return root && root.find("container"); });
    }

    Clip segment(int position) const { return root["container.part" + std::to_string(position)]; }
    Clip piece(int number) const { return root["Anscontainer.Answ" + std::to_string(number)]; }
    std::vector<int> colours() const {
        std::vector<int> frames;
        for (int position = 1; position <= 6; ++position) {
            frames.push_back(segment(position).currentFrame());
        }
        return frames;
    }
    int gap() const {
        for (int position = 1; position <= 6; ++position) {
            if (segment(position).currentFrame() == blankFrame) return position;
        }
        // Positions start at 1, so 0 is free to mean that no segment is blank.
        return 0;
    }
    // A segment that the pattern gives the same colour as the gap.
    int partnerOfGap(int round) const {
        // The pattern repeats every 2 segments in rounds 1 and 2 and every 3 after that. In round
        // 1 a gap at 5 would need segment 7, so it looks back to 3. In round 3 a gap at 3 looks
        // ahead to 6.
        const int step = round <= 2 ? 2 : 3;
        return gap() + step <= 6 ? gap() + step : gap() - step;
    }
    Clip rightPiece(int round) const {
        const int colour = segment(partnerOfGap(round)).currentFrame();
        // One of the two pieces must have the colour: when piece 1 does not match, piece 2 is
        // given without a check.
        return piece(1).currentFrame() == colour ? piece(1) : piece(2);
    }
    Clip wrongPiece(int round) const { return rightPiece(round) == piece(1) ? piece(2) : piece(1); }
    void waitForTheSnake() {
        child.waitUntil([this] {
            // Both pieces have to be within reach, since the round may need either, for a right
            // drop or a wrong one.
            return piece(1).listensFor(Pointer::press) && child.reach(piece(1)) &&
                   child.reach(piece(2));
        });
    }
    void completeRound(int round) {
        waitForTheSnake();
        child.drag(rightPiece(round), segment(gap()));
        // The animation is already visible when the drag returns, as the full game below checks,
        // so this wait cannot end on the hidden state from before the drop.
        child.waitUntil([this] { return !root["victoryAnimation"].visible(); });
    }
};

// Alternating in the first two rounds; then A A B when B's frame is even, A B B when it is odd.
void expectThePattern(const std::vector<int>& colours, int round) {
    // From round 3 on, b is read from the third segment, which is B in both A A B and A B B, while
    // the second could be either. With a at 3, a b of 4 gives 3 3 4 3 3 4 and a b of 5 gives 3 5 5
    // 3 5 5. The gap must be filled first.
    const int a = colours[0], b = round <= 2 ? colours[1] : colours[2];
    EXPECT_NE(a, b);
    std::vector<int> expected;
    if (round <= 2) {
        expected = {a, b, a, b, a, b};
    } else if (b % 2 == 0) {
        expected = {a, a, b, a, a, b};
    } else {
        expected = {a, b, b, a, b, b};
    }
    EXPECT_EQ(colours, expected) << "round " << round;
}

TEST(PatternSnake, FourSnakesAreCompletedByTheMissingColourAndTheGameEnds) {
    Snake game;
    Player& child = game.child;
    EXPECT_EQ(child.timesHeard("complete the pattern"), 1);
    EXPECT_FALSE(game.piece(1).visible()) << "nothing to pick up while the snake comes in";
    for (int round = 1; round <= 4; ++round) {
        game.waitForTheSnake();
        EXPECT_EQ(game["hand1"].visible(), round == 1) << "the hint is for the first snake";
        child.forgetSounds();
        const int gap = game.gap();
        // The test stops here without a gap, because the partner and both pieces are worked out
        // from it.
        ASSERT_NE(gap, 0);
        if (round == 1) {
            const Clip wrong = game.wrongPiece(round);
            const Point home = wrong.position();
            child.drag(wrong, game.segment(gap));
            EXPECT_EQ(child.timesHeard("SfxComputerError3"), 1) << "the other colour on the gap";
            EXPECT_EQ(wrong.position(), home);
            // The target already has the colour of the piece, so this shows that a matching colour
            // is not enough and the piece must land on the gap.
            child.drag(game.rightPiece(round), game.segment(game.partnerOfGap(round)));
            EXPECT_EQ(child.timesHeard("SfxComputerError3"), 2) << "its colour, but not the gap";
            const Point grip = *child.reach(game.rightPiece(round));
            // Picked up and let go at one point. The counts run on from the two drags before, so
            // this makes the third pick and the third error.
            child.drag(grip, grip);
            EXPECT_EQ(child.timesHeard("Sfx pick"), 3);
            EXPECT_EQ(child.timesHeard("SfxComputerError3"), 3) << "picked up and put down";
        }
        const Clip right = game.rightPiece(round);
        // Taken now for the lock check below, because once the gap is filled wrongPiece has
        // nothing to go by.
        const Clip other = game.wrongPiece(round);
        child.drag(right, game.segment(gap));
        EXPECT_EQ(child.timesHeard("SfxWindChime1"), 1);
        EXPECT_FALSE(right.visible());
        EXPECT_FALSE(game["hand1"].visible());
        EXPECT_TRUE(game["victoryAnimation"].visible());
        EXPECT_FALSE(other.listensFor(Pointer::press)) << "locked until the next snake";
        expectThePattern(game.colours(), round);
        child.waitUntil([&] { return !game["victoryAnimation"].visible(); });
    }
    child.waitUntil([&] { return game["ani2"].visible(); });
    EXPECT_FALSE(game.home.visible());
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
    // Covers the sounds since the fourth snake's forgetSounds, including the finale.
    EXPECT_EQ(child.timesHeard("complete the pattern"), 0) << "the prompt is for the first snake";
}

TEST(PatternSnake, LeavingDuringTheFinaleEndsNothingMore) {
    Snake game;
    Player& child = game.child;
    for (int round = 1; round <= 4; ++round) game.completeRound(round);
    child.waitUntil([&] { return game["ani2"].visible(); });
    game.leave();
    // Long enough for a finale that went on after leaving to show itself by sending the message.
    child.wait(10s);
    EXPECT_EQ(child.timesSent("individualContentOver"), 0);
}

}  // namespace
}  // namespace vombu::test
