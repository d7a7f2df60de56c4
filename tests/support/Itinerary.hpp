#pragma once

#include "offscreen/Offscreen.hpp"

namespace vombu::test {

// The games and rhymes that the whole app has opened, as its log tells them.
class Itinerary {
public:
    struct Visit {
        std::string name;
        bool finished = false;
    };

    explicit Itinerary(offscreen::Offscreen& screen) : screen(screen) {}

    // After every frame. It empties the log, and throws at an error or a missing sound.
    void catchUp();

    std::vector<Visit> visits;
    int packsInstalled = 0;
    int downloadsGivenUp = 0;  // by Cancel, or by OK after a failure

private:
    void noteSound(const std::string& path);
    void noteEvent(std::string_view name);

    offscreen::Offscreen& screen;
    bool songBegun = false;  // a song that repeats is still one visit
};

}  // namespace vombu::test
