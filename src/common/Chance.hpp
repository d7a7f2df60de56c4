#pragma once

#include <algorithm>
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
    // Uniform in [min, max).
    double randomBetween(double min, double max) { return min + random() * (max - min); }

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

    // Any number of the range but `excluded`, unless there is no other.
    int drawOtherThan(int excluded, int min, int max) {
        int number = randomRange(min, max);
        while (number == excluded && min < max) number = randomRange(min, max);
        return number;
    }

    // A number that is not among those used, which it then joins. There must be one left.
    int drawUnused(int min, int max, std::vector<int>& used) {
        int number = randomRange(min, max);
        while (ChkIsNumPresent(number, used)) number = randomRange(min, max);
        return used.emplace_back(number);
    }

    static bool ChkIsNumPresent(int number, const std::vector<int>& list) {
        return std::ranges::find(list, number) != list.end();
    }

private:
    Random& generator;
};

}  // namespace vombu
