#pragma once

#include <cstdint>

namespace vombu {

// Clip files store these by number: add new ones at the end.
enum class Ease : std::uint8_t {
    linear,
    quadIn,
    quadOut,
    sineInOut,
    strongOut,  // "strong" is the fifth power
    strongInOut,
    backIn,
    backOut,
    elasticOut,  // swings with a period of 0.3 of the duration
    bounceOut,
    hold,  // stays at the start, and jumps when the time is up
};

// The share of the way covered at the share `t` of the time; exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double t);

}  // namespace vombu
