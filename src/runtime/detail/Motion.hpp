#pragma once

#include "runtime/Clip.hpp"
#include "runtime/Tween.hpp"
#include "runtime/detail/Registration.hpp"

namespace vombu::detail {

// A running tween.
struct Motion : Handler<> {
    struct Goal {
        Property property;
        double to;
        double from = 0;
    };

    // Takes note of where the clip is.
    void setOut();
    bool competesWith(const Motion& other) const;
    // Moves the clip, and says whether it has arrived.
    bool step(Millis now);

    Clip clip;
    Millis start{};
    Millis duration{};
    std::optional<int> ticks;  // how many have passed, if it counts them and not the time
    bool underWay = false;
    Ease ease = Ease::quadOut;
    std::vector<Goal> goals;
    std::vector<Point> path;
};

}  // namespace vombu::detail
