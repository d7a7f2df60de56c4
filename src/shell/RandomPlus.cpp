#include "shell/RandomPlus.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vombu::shell {

RandomPlus::RandomPlus(Random& random, int en, int st)
    : random(random), st(std::min(st, en)), en(std::max(st, en)) {
    shuffle();
}

int RandomPlus::getNum() {
    if (dealt == deal.size()) shuffle();
    return deal[dealt++];
}

void RandomPlus::shuffle() {
    std::vector<int> left(len());
    std::iota(left.begin(), left.end(), st);
    deal.clear();
    dealt = 0;
    while (!left.empty()) {
        // Rounding makes the first and the last of those left half as likely as the others.
        const auto drawn = left.begin() + std::lround(random.next() * (left.size() - 1));
        deal.push_back(*drawn);
        left.erase(drawn);
    }
}

}  // namespace vombu::shell
