#pragma once

#include "common/Game.hpp"

namespace vombu::PreK {

// A rocket flies past a scrolling backdrop. Asteroids drift in from the right, and a tap on one
// sends a beam that bursts it.
class AsteroidsGame : public Game {
protected:
    struct Rules {
        int rounds;
        int hitsPerRound;
        double firstFiveHeight, lastFiveHeight;  // of the asteroids, as shares of the screen's
        Millis spawnPeriod;
        double startX;  // in widths of the screen
        std::string_view praiseWord;
    };

    AsteroidsGame(Stage& stage, const Rules& rules) : Game(stage, downloadSounds), rules(rules) {}

    void begin() override;
    // Sends one of these on its way along the lane. Gives an empty handle if none of them is free.
    Clip spawn(std::span<const Clip> candidates, double laneY);
    void shoot(const Clip& asteroid);
    void showQuestion(std::string text) const;

    virtual void getQuestion() = 0;
    // A spawn is due.
    virtual void onStnTimer() = 0;
    virtual void onClick(const Clip& asteroid) = 0;
    virtual void acknowledgeHit(int hitsSoFar) = 0;

    std::vector<Clip> obj_arr;  // the ten asteroids
    Scope round{scope};         // the spawns and the asteroids' motion

private:
    void scalingObject();
    void sizeAsteroid(const Clip& asteroid) const;
    void onBgFrame() const;
    void playGame();
    void onStnEnterFrame();
    void fireBeam(Point target);
    void burst(const Clip& asteroid);
    void endRound();
    void park(const Clip& asteroid);
    void celebrate();
    void restart();

    const Rules rules;
    std::vector<Clip> strips;
    std::vector<Clip> onScreen_arr;  // the asteroids in flight; all others are free
    int Counter = 1;                 // the round
    int hits = 0;
};

}  // namespace vombu::PreK
