#pragma once

#include "support/GameSession.hpp"
#include "support/RandomFinger.hpp"

namespace vombu::test {

// A random finger on one game.
class RandomPlayer {
public:
    RandomPlayer(GameSession& game, std::uint64_t seed) : game(game), finger(game.child, seed) {}

    // Until the game is over or the stage has reached that frame. Each frame is one step of the
    // same play, so it makes no difference in how many calls a game is played.
    void playUntil(long frame) {
        while (!game.tornDown() && game.screen.stage().frame() < frame) {
            finger.step();
            game.screen.tick();
        }
    }

private:
    GameSession& game;
    RandomFinger finger;
};

}  // namespace vombu::test
