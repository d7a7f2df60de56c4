#pragma once

#include <vector>

#include "runtime/Random.hpp"

namespace vombu::shell {

// Deals the whole numbers between two bounds, both included, in shuffled order and without
// repeats, and shuffles anew when all are given out.
class RandomPlus {
public:
    RandomPlus(Random& random, int en, int st = 0);

    int getNum();
    int len() const { return en - st + 1; }

private:
    void shuffle();

    Random& random;
    int st, en;  // the lower and the upper bound
    std::vector<int> deal;
    std::size_t dealt = 0;
};

}  // namespace vombu::shell
