#pragma once

#include "support/Hand.hpp"

namespace vombu::test {

// One of the items, each as likely as the next.
template <class Items>
const auto& anyOf(const Items& items, Random& random) {
    return items[static_cast<std::size_t>(random.between(0, std::size(items)))];
}

// Knows no rules: taps and drags whatever listens, except Home, now hastily and now slowly.
class RandomFinger {
public:
    // No game holds out against it for nearly this long.
    static constexpr Millis longestGame = 60min;

    RandomFinger(Hand& child, std::uint64_t seed) : child(child), random(seed) {}

    // What it does between two frames. False if that is nothing.
    bool step();

private:
    struct Stroke {
        Point from, to;
        int framesLeft;
    };

    bool touchSomething();
    Point somewhereToDrop();

    Hand& child;
    Random random;
    long restsUntil = 0;
    std::optional<Stroke> stroke;
};

}  // namespace vombu::test
