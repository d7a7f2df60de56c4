#pragma once

#include "support/Itinerary.hpp"
#include "support/RandomFinger.hpp"
#include "support/RunningApp.hpp"

namespace vombu::test {

// A random finger on the whole app, from the item that has been chosen through those that follow.
class ChainPlayer {
public:
    explicit ChainPlayer(
        RunningApp& running, Action afterEachFrame = [] {})
        : running(running), afterEachFrame(std::move(afterEachFrame)) {}

    // Plays the next so many games and rhymes to their ends, and gives their names. Throws at an
    // error, a missing sound, or one that does not end.
    std::vector<std::string> finishItems(std::size_t count);

private:
    void playOneFrame();

    RunningApp& running;
    Action afterEachFrame;
    RandomFinger finger{running.child, 1};
    Itinerary itinerary{running.screen};
};

}  // namespace vombu::test
