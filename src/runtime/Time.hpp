#pragma once

#include <chrono>

namespace vombu {

using namespace std::chrono_literals;

constexpr int framesPerSecond = 30;

// A length of time, or a moment counted from the app's start. Takes 250ms and 1.5s alike.
using Millis = std::chrono::duration<double, std::milli>;
using Frames = std::chrono::duration<int, std::ratio<1, framesPerSecond>>;

// A frame is no whole number of milliseconds; rounding must not make anything a frame late.
constexpr bool hasCome(Millis moment, Millis now) {
    return now >= moment - 1us;
}

}  // namespace vombu
