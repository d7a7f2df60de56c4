#pragma once

#include <cmath>
#include <concepts>
#include <iterator>
#include <utility>
#include <vector>

#include "runtime/Random.hpp"

namespace vombu {

// The games' random draws, all from the stage's one generator.
class Chance {
public:
    explicit Chance(Random& generator) : generator(generator) {}

    // Uniform in [0, 1).
    double random() { return generator.next(); }

    // `min` plus a whole number; with whole bounds, both are included.
    int randomRange(int min, int max) { return static_cast<int>(randomRange<double>(min, max)); }
    template <std::floating_point Real>
    Real randomRange(Real min, Real max) {
        return std::floor(random() * (max - min + 1)) + min;
    }
    int getRandom(int low = 0, int high = 1) { return randomRange(low, high); }

    // Of a list that is not empty.
    template <class List>
    const auto& anyOf(const List& list) {
        return list[randomRange(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class List>
    List& ShuffleArray(List& list) {
        for (int index = static_cast<int>(std::size(list)) - 1; index >= 0; --index) {
            std::swap(list[index], list[randomRange(0, index)]);
        }
        return list;
    }

    // The numbers from `first` to `last`, shuffled.
    std::vector<int> shuffledRange(int first, int last) {
        std::vector<int> numbers;
        for (int number = first; number <= last; ++number) numbers.push_back(number);
        return ShuffleArray(numbers);
    }

    // For draws without repeats: draw again while the number is among those used.
    static bool ChkIsNumPresent(int number, const std::vector<int>& used) {
        for (const int other : used) {
            if (other == number) return true;
        }
        return false;
    }

private:
    Random& generator;
};

}  // namespace vombu
