/*
 * Steps the balloon game frame by frame and checks when balloons are launched, what a pop does and
 * how fifteen pops end the game. The session struct compares the visible balloons before and after
 * each of its ticks and adds the newcomers to a growing list of launches. The tests read that list
 * for timing and lanes, and pick a whole balloon near the middle of the screen to tap. Frames must
 * pass through the struct's own tick for launches to be noted, so its waiting helpers are built on
 * it.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr double width = 1280, height = 720;
// This is 9.36 pixels at a height of 720.
constexpr double rise = 0.013 * height;  // each frame

const std::map<std::string, std::string> shapeOf = {
    {"bub1", "circle"}, {"bub2", "oval"},   {"bub3", "diamond"}, {"bub4", "triangle"},
    {"bub5", "star"},   {"bub6", "square"}, {"bub7", "heart"}};

// Which of the three sounds a burst makes is left open, so the tests accept any one of them.
const auto anyBurst = AnyOf("BalloonBurst4", "BalloonBurst5", "BalloonBurst6");

struct Rooftops : GameSession {
    Rooftops() : GameSession("PreK_PopTheShapesBalloons") {}

    std::vector<Clip> shown() const {
        std::vector<Clip> balloons = root.childrenContaining("bub");
        std::erase_if(balloons, [](const Clip& balloon) { return !balloon.visible(); });
        return balloons;
    }

    // One frame, noting the balloons that came into sight.
    void tick() {
        // The snapshot has to be taken before the screen moves on. A balloon that was hidden then
        // and shows now is a launch, so the same balloon is listed again when it comes back.
        const std::vector<Clip> before = shown();
        screen.tick();
        for (const Clip& balloon : shown()) {
            if (std::ranges::find(before, balloon) == before.end()) launches.push_back(balloon);
        }
    }

    void tickUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            // A failed ASSERT leaves just this function, so a caller goes on after a timeout;
            // nextBalloon() would then return an empty clip. A condition that already holds costs
            // no frame.
            ASSERT_LT(frame, 60 * framesPerSecond) << "waited for a minute";
            tick();
        }
    }

    // A whole balloon in the middle of the screen.
    Clip nextBalloon() {
        Clip found;
        tickUntil([&] {
            for (const Clip& balloon : shown()) {
                const bool whole = balloon.frameLabel() == "bub";
                // The balloon's y must lie between 216 and 504. If several qualify in the same
                // frame, the last one in the list is taken.
                if (whole && balloon.y() > 0.3 * height && balloon.y() < 0.7 * height) {
                    found = balloon;
                }
            }
            return static_cast<bool>(found);
        });
        return found;
    }

    std::vector<Clip> launches;
};

int laneOf(const Clip& balloon) {
    // A lane is about 427 pixels wide and the cast drops the fraction: x 213 is lane 0, 640 is
    // lane 1 and 1067 is lane 2.
    return static_cast<int>(balloon.x() / (width / 3));
}

TEST(PopTheShapesBalloons, BalloonsRiseEverySecondNeverTwiceRunningInOneLane) {
    Rooftops game;
    const Stage& stage = game.screen.stage();
    // Left alone for much longer than a balloon takes to rise away, and more than there are.
    constexpr int launchCount = 40;
    std::vector<int> lanes;
    EXPECT_TRUE(game.shown().empty());
    while (game.launches.size() < launchCount) {
        // Forty launches should take forty seconds. The limit is twice that, so a game that stops
        // launching fails here instead of looping without end.
        ASSERT_LT(stage.frame(), 2 * launchCount * framesPerSecond);
        const std::size_t before = game.launches.size();
        game.tick();
        if (game.launches.size() == before) continue;
        if (before == 0) {
            EXPECT_EQ(stage.frame(), framesPerSecond) << "the first comes a second after the start";
            EXPECT_THAT(game.child.heard(), ElementsAre("Bg5"));
        }
        const Clip balloon = game.launches.back();
        EXPECT_EQ(game.launches.size(), before + 1);
        EXPECT_EQ(balloon.frameLabel(), "bub");
        EXPECT_TRUE(balloon["bub"].playing());
        EXPECT_NEAR(balloon.height(), 0.3 * height, 1);
        // The top edge of the box is at or under the bottom of the screen, so the balloon is
        // flagged visible before a child can see it.
        EXPECT_GE(balloon.stageBox().y, height) << "it comes from below the screen";
        const int lane = laneOf(balloon);
        // The lane centres are near 213, 640 and 1067. A balloon may stray 107 pixels from its
        // centre, half the way to the lane's edge, so laneOf() cannot mistake its lane.
        EXPECT_LE(std::abs(balloon.x() - (lane + 0.5) * width / 3), width / 12);
        if (!lanes.empty()) {
            EXPECT_NE(lane, lanes.back());
        }
        lanes.push_back(lane);
    }
    EXPECT_EQ(stage.frame(), launchCount * framesPerSecond)
        << "one each second: those that rose away unpopped come again";
}

TEST(PopTheShapesBalloons, APoppedBalloonNamesItsShapeAndBurstsOnItsWayUp) {
    Rooftops game;
    Player& child = game.child;
    const Clip balloon = game.nextBalloon();
    child.forgetSounds();
    child.tap(balloon);
    EXPECT_THAT(child.heard(), ElementsAre(anyBurst, shapeOf.at(balloon.name())));
    EXPECT_EQ(balloon.frameLabel(), "blast");
    EXPECT_TRUE(balloon.visible());

    child.forgetSounds();
    child.tap(balloon);
    EXPECT_TRUE(child.heard().empty()) << "a bursting balloon is popped once only";

    // It shows until its burst reaches the last frame, and rises on, hidden.
    const Clip blast = balloon["blast"];
    const int lastFrame = blast.totalFrames();
    // The burst stands at frame 1 after the tap, so the first tick brings it to 2. With 10 frames
    // the balloon shows at 2 to 9 and is hidden at 10, and the extra pass checks that it stays
    // hidden.
    for (int frame = 2; frame <= lastFrame + 1; ++frame) {
        const double y = balloon.y();
        game.tick();
        EXPECT_NEAR(balloon.y(), y - rise, 1e-6);
        EXPECT_EQ(balloon.visible(), frame < lastFrame) << "at the burst's frame " << frame;
    }
    // The burst has to be rewound and stopped by now, ready for the balloon's next flight.
    EXPECT_EQ(blast.currentFrame(), 1);
    EXPECT_FALSE(blast.playing());

    game.tickUntil([&] { return balloon.visible(); });
    EXPECT_EQ(balloon.frameLabel(), "bub") << "launched again, whole";
    EXPECT_GE(balloon.stageBox().y, height);
}

TEST(PopTheShapesBalloons, FifteenPopsEndTheGameTwoSecondsLater) {
    Rooftops game;
    Player& child = game.child;
    std::set<std::string> bursts;
    for (int pop = 1; pop < 15; ++pop) {
        const Clip balloon = game.nextBalloon();
        child.forgetSounds();
        child.tap(balloon);
        // If this tap counted too, the game would end at the eighth balloon, long before the
        // fourteen that the loop needs.
        child.tap(balloon);
        EXPECT_THAT(child.heard(), ElementsAre(anyBurst, shapeOf.at(balloon.name())))
            << "the second tap is not counted";
        bursts.insert(child.heard().front());
    }
    EXPECT_EQ(bursts.size(), 3);
    EXPECT_TRUE(game.home.visible());

    const Clip last = game.nextBalloon();
    // Taken just before the last tap, so that the final check can show that the list did not grow
    // afterwards.
    const std::size_t launched = game.launches.size();
    child.forgetSounds();
    child.tap(last);
    EXPECT_THAT(child.heard(), ElementsAre(anyBurst, shapeOf.at(last.name()), "Cheerkids1"));
    EXPECT_TRUE(game.shown().empty()) << "every balloon vanishes, the last one's burst too";
    EXPECT_FALSE(game.home.visible());
    EXPECT_TRUE(game["victoryAnimation"].visible());

    // This loop ticks one frame less than two seconds. The single tick after it completes them,
    // which pins the end to the exact frame.
    for (int frame = 1; frame < 2 * framesPerSecond; ++frame) game.tick();
    EXPECT_FALSE(game.finished());
    game.tick();
    EXPECT_TRUE(game.finished());
    EXPECT_EQ(game.launches.size(), launched) << "no balloon comes after the last pop";
}

}  // namespace
}  // namespace vombu::test
