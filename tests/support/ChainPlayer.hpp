#pragma once

#include "support/Itinerary.hpp"
#include "support/RandomFinger.hpp"
#include "support/RunningApp.hpp"

namespace vombu::test {

// A random finger on the whole app, from the item that has been chosen through those that follow.
class ChainPlayer {
public:
    // With no interval, nothing is drawn.
    explicit ChainPlayer(RunningApp& running, std::optional<Frames> drawingInterval = {})
        : running(running), drawingInterval(drawingInterval) {}

    // Plays the next so many games and rhymes to their ends, and gives their names. Throws at an
    // error, a missing sound, or one that does not end.
    std::vector<std::string> finishItems(std::size_t count);

private:
    void playOneFrame();

    RunningApp& running;
    std::optional<Frames> drawingInterval;
    RandomFinger finger{running.child, 1};
    Itinerary itinerary{running.screen};
};

}  // namespace vombu::test
