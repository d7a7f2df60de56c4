#pragma once

#include "support/GameSession.hpp"

namespace vombu::test {

// A game of burst rounds, as a child sees it: the items whose names begin with `prefix` rise into
// rows in each round, and wait far off the screen between rounds.
struct BurstRoundsSession : GameSession {
    BurstRoundsSession(const std::string& game, std::string prefix)
        : GameSession(game), prefix(std::move(prefix)) {
        child.waitUntil([this] { return root && root.find("bg"); });
    }

    Clip bg() const { return root["bg"]; }
    Clip item(int number) const { return bg()[prefix + std::to_string(number)]; }
    // The numbers of the round's items.
    std::vector<int> onScreen() const {
        std::vector<int> numbers;
        for (int number = 1; number <= 10; ++number) {
            if (item(number).x() < offTheScreen) numbers.push_back(number);
        }
        return numbers;
    }
    int roundCount() const { return static_cast<int>(onScreen().size()); }
    // Until the round's items have risen into their rows.
    void waitForRound() {
        child.waitUntil([this] { return roundCount() > 0 && !bg()["Monster"].visible(); });
        child.wait(riseTime);
    }

    std::string prefix;

private:
    static constexpr double offTheScreen = 5000;  // in `bg`, where the items wait
    static constexpr Millis riseTime = 1100ms;
};

}  // namespace vombu::test
