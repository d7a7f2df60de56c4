#pragma once

#include <cmath>

#include "runtime/Time.hpp"

// A rhyme runs on a clock of half seconds. The bake lays songs on the same clock.
namespace vombu::rhymes {

constexpr Millis songTick = 500ms;

// The nearest one, so a tick begins a quarter of a second before its time.
inline double tickAt(Millis position) {
    return std::floor((position + 1us) / songTick + 0.5);
}

inline Millis beginningOf(double tick) {
    return (tick - 0.5) * songTick;
}

// Rounded down, so that a line is always there before it is sung.
inline double startTickOfLine(Millis start) {
    return std::floor(start / songTick);
}

}  // namespace vombu::rhymes
