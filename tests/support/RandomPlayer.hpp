#pragma once

#include "support/GameSession.hpp"

namespace vombu::test {

// Knows no rules: taps and drags whatever listens, except Home, now hastily and now slowly.
class RandomPlayer {
public:
    RandomPlayer(GameSession& game, std::uint64_t seed) : game(game), random(seed) {}

    // Until the game is over or the stage has reached that frame. Each frame is one step of the
    // same play, so it makes no difference in how many calls a game is played.
    void playUntil(long frame);

private:
    struct Stroke {
        Point from, to;
        int framesLeft;
    };

    void step();
    void touchSomething();
    Point somewhereToDrop();
    template <class Item>
    const Item& anyOf(const std::vector<Item>& items) {
        return items[random.between(0, items.size())];
    }

    GameSession& game;
    Random random;
    long restsUntil = 0;
    std::optional<Stroke> stroke;
};

}  // namespace vombu::test
