/*
 * Plays two asteroid games through GameSession as a child would: a test listens, taps and waits,
 * then checks the sounds, texts and clips that result. nextAsteroid supplies the targets and lets
 * time run until one fits. The first tests are about the two sizes and the later ones about
 * counting shots, while the last two drive the ticks themselves to check a slow device and a wide
 * screen.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

constexpr double width = 1280, height = 720;

bool isBig(const Clip& asteroid) {
    return asteroid.height() > 0.2 * height;
}

// Waits for one that is well inside the screen.
Clip nextAsteroid(GameSession& game, std::optional<bool> big = {}) {
    Clip found;
    game.child.waitUntil([&] {
        for (const Clip& asteroid : game.root.childrenContaining("star")) {
            // From 512 to 1152 pixels. If several fit, the last one in the list is taken. `!big`
            // asks whether a size was given at all, so a `big` that holds false still selects the
            // small ones.
            const bool inView = asteroid.x() > 0.4 * width && asteroid.x() < 0.9 * width;
            if (asteroid.visible() && inView && (!big || big == isBig(asteroid))) found = asteroid;
        }
        return static_cast<bool>(found);
    });
    return found;
}

TEST(ShootTheAsteroids, AChildShootsFiveOfEachSizeAndMistakesDoNotCount) {
    GameSession game("PreK_ShootTheAsteroids");
    Player& child = game.child;
    child.wait(1s);
    // The test takes the first size from what was said, and expects the other one in round two.
    bool big = child.timesHeard("shoot the bigger asteroids") == 1;
    for (const int round : {1, 2}) {
        child.waitToHear(big ? "shoot the bigger asteroids" : "shoot the smaller asteroids");
        EXPECT_EQ(game["question.que.q_text"].text(),
                  big ? "Shoot the Bigger asteroids" : "Shoot the Smaller asteroids");
        child.forgetSounds();

        const Clip wrong = nextAsteroid(game, !big);
        child.tap(wrong);
        EXPECT_THAT(child.heard(), ElementsAre("SfxComputerError3"));
        // The mark must still show after 450 ms and be gone by 550 ms.
        child.wait(450ms);
        EXPECT_TRUE(wrong["wrongAnim"].visible());
        child.wait(100ms);
        EXPECT_FALSE(wrong["wrongAnim"].visible());

        // Had the mistake above counted, the victory would show at the fourth hit.
        for (int hit = 1; hit <= 5; ++hit) {
            child.tap(nextAsteroid(game, big));
            EXPECT_EQ(child.timesHeard("SfxWindChime4"), hit);
            EXPECT_EQ(game["victoryAnimation"].visible(), hit == 5);
        }
        child.waitToHear("wonderful");
        EXPECT_EQ(game.home.visible(), round == 1);
        for (const Clip& asteroid : game.root.childrenContaining("star")) {
            EXPECT_FALSE(asteroid.visible()) << "it could be parked during the next round";
        }
        big = !big;
    }
    child.waitUntil([&] { return game.finished(); });
}

TEST(ShootTheAsteroids, OneThatHasPassedCannotBeTapped) {
    GameSession game("PreK_ShootTheAsteroids");
    const Clip asteroid = nextAsteroid(game);
    game.child.waitUntil([&] { return asteroid.x() <= -asteroid.width(); });
    game.child.forgetSounds();
    game.child.tapAt({0, asteroid.y()});
    EXPECT_THAT(game.child.heard(), ElementsAre());
}

TEST(ShootTheAsteroids, EachSmallOneIsFollowedByABigOneInTheOtherLane) {
    GameSession game("PreK_ShootTheAsteroids");
    nextAsteroid(game, true);
    for (int pair = 0; pair < 12; ++pair) {
        const Clip small = nextAsteroid(game, false);
        game.child.wait(700ms);
        const Clip big = nextAsteroid(game, true);
        // The two are 21 * 10.8 = 226.8 pixels apart, give or take 11.52, a little over one 10.8.
        // The lanes are 372.3 apart, and abs lets the big one be above or below.
        EXPECT_NEAR(big.x() - small.x(), 21 * 0.015 * height, 0.016 * height);
        EXPECT_NEAR(std::abs(big.y() - small.y()), 595.2 - 222.9, 0.1);
        game.child.wait(2s);
    }
}

TEST(ShootTheAsteroidNumbers, AChildCountsToTenAndTheBeamReachesEachAsteroid) {
    GameSession game("PreK_ShootTheAsteroidNumbers");
    Player& child = game.child;
    child.waitToHear("shoot the asteroids");
    child.wait(30s);  // those that pass cost nothing, and come again
    for (int count = 1; count <= 10; ++count) {
        const Clip asteroid = nextAsteroid(game), light = game["light"];
        child.forgetSounds();
        child.tap(asteroid);
        EXPECT_THAT(child.heard(), ElementsAre("Sfx8", std::to_string(count)));
        EXPECT_EQ(game["blast.startxt.txt"].text(), std::to_string(count));
        EXPECT_EQ(game["blast.num"].currentFrame(), asteroid["num"].currentFrame());
        // The beam's far end is the point at its full local width; taken to the stage, it must
        // meet the asteroid's position to within 0.01.
        const Point miss = light.localToGlobal({light.localBox().width, 0}) - asteroid.position();
        EXPECT_NEAR(std::hypot(miss.x, miss.y), 0, 0.01);
    }
    child.waitToHear("Bravo!");
    EXPECT_FALSE(game.home.visible());
    child.waitUntil([&] { return game.finished(); });
}

TEST(ShootTheAsteroidNumbers, AShotAtAShrinkingAsteroidCountsOnButEndsNothingTwice) {
    GameSession game("PreK_ShootTheAsteroidNumbers");
    for (int count = 1; count <= 9; ++count) game.child.tap(nextAsteroid(game));
    const Clip tenth = nextAsteroid(game);
    game.child.wait(2300ms);
    const Clip eleventh = nextAsteroid(game);
    // The tenth shot brings on the victory, and the eleventh lands while that runs. It is still
    // counted aloud, but must neither restart the animation, which would put it back to an early
    // frame, nor bring a second "Bravo!".
    game.child.tap(tenth);
    game.child.wait(300ms);
    game.child.tap(eleventh);
    EXPECT_EQ(game.child.timesHeard("11"), 1);
    EXPECT_GT(game["victoryAnimation"].currentFrame(), 5);
    game.child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(game.child.timesHeard("Bravo!"), 1);
}

TEST(ShootTheAsteroidNumbers, ASpawnIsSkippedWhileASlowDeviceHasAllTenInFlight) {
    GameSession game("PreK_ShootTheAsteroidNumbers");
    Stage& stage = game.screen.stage();
    // Fifteen ticks of 2250 ms stand for the slow device. Afterwards each asteroid must be left of
    // 1408 - 43.2 = 1364.8, so one just put back at the right would fail.
    for (int tick = 0; tick < 15; ++tick) stage.tick(stage.now() + 2250ms);
    for (const Clip& asteroid : game.root.childrenContaining("star")) {
        EXPECT_TRUE(asteroid.visible());
        EXPECT_LT(asteroid.x(), 1.1 * width - 4 * 0.015 * height);
    }
}

TEST(ShootTheAsteroidNumbers, TheStripsCoverTheWidestScreenForEver) {
    GameSession game("PreK_ShootTheAsteroidNumbers", {.size = {1600, 720}});
    for (int frame = 0; frame < 2000; ++frame) {
        game.screen.tick();
        double covered = 0;
        for (const Clip& strip : game.root.childrenContaining("bg")) {
            // Widths are cut to the screen before they are added: a gap makes the sum less than
            // 1600, and an overlap makes it more.
            covered += strip.stageBox().intersected({0, 0, 1600, 720}).width;
        }
        ASSERT_NEAR(covered, 1600, 0.01) << "frame " << frame;
    }
}

}  // namespace
}  // namespace vombu::test
