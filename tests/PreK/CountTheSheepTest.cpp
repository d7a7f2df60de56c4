/*
 * Plays the sheep counting game, where a press anywhere makes the waiting sheep jump and counts
 * it. Sheep and balloons are recognised by name and told apart by their current frame, so the
 * helpers find whichever is on its way in or waiting at that moment. A press counts only while the
 * sheep poses, which is why the tests wait for the pose or, in one case, press on every frame. The
 * tests cover the full count with its celebration, a child who never stops pressing, and leaving
 * halfway through the celebration.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Frames of a sheep. Those from 3 to 5 are its poses while it waits, as posing has them.
constexpr int walkingIn = 1, jumping = 6, walkingAway = 7;

const std::vector<std::string> praiseWords = {
    "Amazing!",       "Bravo!",     "brilliant",    "excellent",  "fantastic",
    "Good Job!",      "keep going", "keep it up",   "Nice Work!", "Perfect!",
    "that's awesome", "wonderful",  "You're right!"};

struct Pasture : GameSession {
    Pasture() : GameSession("PreK_CountTheSheep") {}

    std::vector<Clip> sheep() const { return childrenNamed("sheep"); }
    std::vector<Clip> balls() const { return childrenNamed("ball"); }

    std::vector<Clip> childrenNamed(std::string_view prefix) const {
        std::vector<Clip> found = root["sheepOnGreenary"].children();
        std::erase_if(found, [=](const Clip& clip) { return !clip.name().starts_with(prefix); });
        return found;
    }

    // The sheep that is coming in or waiting: shown, and not yet jumping.
    Clip current() const {
        for (const Clip& one : sheep()) {
            if (one.visible() && one.currentFrame() < jumping) return one;
        }
        // An empty clip tests as false, which posing and the assertions rely on when no sheep is
        // there.
        return {};
    }
    static bool posing(const Clip& sheep) {
        // The clip is tested before its frame is read, because current may have found nothing.
        return sheep && sheep.currentFrame() >= 3 && sheep.currentFrame() <= 5;
    }
    // The balloon on its way in or waiting, and the number that it shows.
    Clip currentBall() const {
        for (const Clip& ball : balls()) {
            if (ball.visible() && ball.currentFrame() == 1) return ball;
        }
        return {};
    }
    static int numberOn(const Clip& ball) {
        // On frame 1 the number sits directly under the balloon; once it flies off, the same
        // number is reached through the flying part.
        const char* path = ball.currentFrame() == 1 ? "loon.loon_move.loon_move1.num"
                                                    : "flying.loon.loon_move.loon_move1.num";
        return ball[path].currentFrame();
    }

    void waitForPose() {
        child.waitUntil([this] { return posing(current()); }, 10s);
    }
    // Far from every sheep, in the sky's corner.
    void pressAnywhere() { child.tapAt({0.95 * 1280, 0.2 * 720}); }
};

TEST(CountTheSheep, EachPressMakesTheWaitingSheepJumpAndCountsItUpToTheCelebration) {
    Pasture game;
    Player& child = game.child;
    EXPECT_THAT(child.heard(), ElementsAre("Bg1"));

    for (int count = 1; count <= 10; ++count) {
        SCOPED_TRACE("sheep " + std::to_string(count));
        // Sheep and balloon are held from before the press. After it, both have moved on to later
        // frames, and current and currentBall would no longer return them.
        const Clip sheep = game.current();
        ASSERT_TRUE(sheep);
        const Clip ball = game.currentBall();
        ASSERT_TRUE(ball);
        EXPECT_EQ(sheep.currentFrame(), walkingIn);
        EXPECT_EQ(Pasture::numberOn(ball), count) << "the balloon shows the sheep's number";

        // Every sheep walks the whole way in, even one that has waited hidden, or come back.
        child.wait(1s);
        EXPECT_EQ(sheep.currentFrame(), walkingIn);
        child.forgetSounds();
        game.pressAnywhere();
        EXPECT_THAT(child.heard(), IsEmpty()) << "a sheep still walking in does not jump";

        game.waitForPose();
        EXPECT_EQ(sheep["tapHand"].visible(), count == 1) << "the hand shows on the first only";
        EXPECT_FALSE(sheep["tapHand"].listensFor(Pointer::press));

        game.pressAnywhere();
        game.pressAnywhere();
        // The tenth press also brings praise and a burst, so its sounds are checked as a whole
        // after the loop.
        if (count < 10) {
            EXPECT_THAT(child.heard(), ElementsAre(std::to_string(count), "SfxComputerError14"))
                << "one press is taken, the second does nothing";
        }
        EXPECT_EQ(sheep.currentFrame(), jumping);
        EXPECT_EQ(ball.currentFrame(), 2) << "the balloon flies off";
        EXPECT_EQ(Pasture::numberOn(ball), count);

        // Leaves before any waiting, so that the sounds of the tenth press are still the only ones
        // on record below.
        if (count == 10) break;
        child.waitUntil([&] { return sheep.currentFrame() == walkingAway; }, 5s);
        EXPECT_THAT(child.heard(), Contains("SheepBleat1"));
        // The next sheep may already have reached its pose by the time this one lands, so either
        // state will do.
        EXPECT_TRUE(game.posing(game.current()) || game.current().currentFrame() == walkingIn)
            << "the next sheep comes in as soon as this one has landed";
        EXPECT_TRUE(game.home.visible());
    }

    // The tenth press.
    EXPECT_THAT(child.heard(),
                ElementsAre("10", "SfxComputerError14", AnyOfArray(praiseWords), "BalloonBurst2"));
    EXPECT_FALSE(game.home.visible());
    const Clip confetti = game["confity"];
    EXPECT_TRUE(confetti.visible());
    child.forgetSounds();
    child.wait(200ms);
    EXPECT_THAT(child.heard(), Contains("SfxWindChime1"));
    child.waitUntil([&] { return confetti.currentFrame() == 11; }, 2s);
    EXPECT_THAT(child.heard(), Contains("Cheerkids1"));

    child.waitUntil([&] { return game.finished(); }, 10s);
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
    // By the time the game reports its end, the confetti has gone back to its first frame.
    EXPECT_EQ(confetti.currentFrame(), 1);
    EXPECT_FALSE(game.current()) << "no eleventh sheep came in";
}

// A child who presses on every frame never waits for anything, and still counts all ten in order,
// each with the number that its balloon shows.
TEST(CountTheSheep, AChildWhoNeverStopsPressingCountsTenInOrder) {
    Pasture game;
    Player& child = game.child;
    std::vector<std::string> counted;
    for (int frame = 0; !game.finished(); ++frame) {
        // A limit of 90 seconds of play, so that a game that hangs fails here instead of looping
        // for ever.
        ASSERT_LT(frame, 90 * framesPerSecond) << "it is stuck";
        // Fetched before the press, since a press that counts sends the balloon to frame 2, where
        // currentBall does not look.
        const Clip ball = game.currentBall();
        child.forgetSounds();
        game.pressAnywhere();
        for (const std::string& sound : child.heard()) {
            // Only the numbers start with a digit; bleats, chimes and praise are passed over. The
            // cast is needed because isdigit is undefined for negative char values.
            if (!std::isdigit(static_cast<unsigned char>(sound.front()))) continue;
            counted.push_back(sound);
            ASSERT_TRUE(ball);
            EXPECT_EQ(std::to_string(Pasture::numberOn(ball)), sound);
        }
        game.screen.tick();
    }
    EXPECT_THAT(counted, ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
}

TEST(CountTheSheep, LeavingDuringTheCelebrationCutsItShort) {
    Pasture game;
    Player& child = game.child;
    for (int count = 1; count <= 10; ++count) {
        game.waitForPose();
        game.pressAnywhere();
    }
    game.leave();
    // The record is emptied after leaving, so what the tenth press itself set off is not held
    // against the silence.
    child.forgetSounds();
    child.wait(10s);
    EXPECT_THAT(child.heard(), IsEmpty()) << "no chime, no cheer";
    EXPECT_FALSE(game.finished());
}

}  // namespace
}  // namespace vombu::test
