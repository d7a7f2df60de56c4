#pragma once

#include <cstdint>

namespace vombu {

// SplitMix64. Unlike the standard distributions it gives the same numbers on every system.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // Uniform in [0, 1).
    double next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    // Uniform in [low, high).
    double between(double low, double high) { return next() * (high - low) + low; }

private:
    std::uint64_t state;
};

}  // namespace vombu
