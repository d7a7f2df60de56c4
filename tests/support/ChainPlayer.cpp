/*
 * Lets the random finger play frame by frame until enough items have ended.
 */
#include "support/ChainPlayer.hpp"

namespace vombu::test {

std::vector<std::string> ChainPlayer::finishItems(std::size_t count) {
    std::vector<std::string> names;
    while (names.size() < count) {
        // Forgetting earlier visits makes front() the item now awaited, and each item gets a time
        // limit of its own.
        itinerary.visits.clear();
        const Millis end = running.stage.now() + RandomFinger::longestGame;
        while (itinerary.visits.empty() || !itinerary.visits.front().finished) {
            if (running.stage.now() > end) throw std::runtime_error("the chain is stuck");
            playOneFrame();
        }
        names.push_back(itinerary.visits.front().name);
    }
    return names;
}

void ChainPlayer::playOneFrame() {
    finger.step();
    running.screen.tick();
    itinerary.catchUp();
    afterEachFrame();
}

}  // namespace vombu::test
