/*
 * Sets up an asteroid game with one round of ten hits, in which any asteroid may be shot. Spawns
 * draw on the whole pool and take one of four lanes at random; a tap shoots the asteroid, and the
 * running count is then written and spoken.
 */
#include "PreK/AsteroidsGame.hpp"

namespace vombu::PreK {

// Every asteroid that is tapped is shot and counted aloud, up to ten.
class PreK_ShootTheAsteroidNumbers final : public AsteroidsGame {
public:
    explicit PreK_ShootTheAsteroidNumbers(Stage& stage)
        : AsteroidsGame(stage, {.rounds = 1,
                                .hitsPerRound = 10,
                                .firstFiveHeight = 0.17,
                                .lastFiveHeight = 0.17,
                                .spawnPeriod = 2250ms,
                                .startX = 1.1,
                                .praiseWord = "Bravo!"}) {}

private:
    // Of the screen's height.
    static constexpr double lane_arr[] = {1.0 / 3, 1.0 / 2, 2.0 / 3, 5.0 / 6};

    void getQuestion() override {
        showQuestion("Shoot the asteroids");
        say("shoot the asteroids");
    }

    void onStnTimer() override { spawn(obj_arr, anyOf(lane_arr) * _height); }

    void onClick(const Clip& asteroid) override {
        // Taps on this asteroid stop before the shot, so that a second tap cannot count it twice.
        scope.off(asteroid, Pointer::click);
        shoot(asteroid);
    }

    void acknowledgeHit(int hitsSoFar) override {
        _mainMc["blast.startxt.txt"].setText(std::to_string(hitsSoFar));
        sayNumber(hitsSoFar);
    }
};

VOMBU_GAME(PreK_ShootTheAsteroidNumbers)

}  // namespace vombu::PreK
