#pragma once

#include <map>

#include "common/Game.hpp"

namespace vombu::PreK {

// The numbers 1 to 10 float up one at a time, each in its own lane. A click bursts the number,
// says it and sends the next one up at once; the first waits under a hand, and a later one that is
// left alone comes up again in another lane.
class NumberSequenceGame : public Game {
protected:
    struct Rules {
        int curSet;  // the items "bub" + set + "_" + number that the game plays
        // A launched item starts this far down: so many screens and so many of its own heights.
        double startScreens, startHeights;
        Millis freezeDelay;    // of the first item, which then waits under the hand
        Millis relaunchDelay;  // of the others
    };

    NumberSequenceGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::plain), rules(rules) {}

private:
    using Set = std::vector<Clip>;  // its items, by number

    void begin() override;
    void findSets();
    void park(const Clip& item) const;
    void loadingComplete();
    void callset();
    void setLanes(const Clip& item);
    void stopBalloon();
    void checkBub() const;
    void popBub(const Clip& item);
    void popComplete(const Clip& item);
    void celebrate();
    const Set& items() const;

    const Rules rules;
    std::vector<Set> setHolder;  // the sets of the clip, by number
    int cnt = 0;                 // the items popped so far, and so the place of the current one
    int rNo = 0;                 // the lane of the last launch: 0, 1 or 2 from the left
    bool _firstBool = false;     // whether the first item has been launched
    Task myTimer;                // the launch, the freeze or the next re-launch
};

}  // namespace vombu::PreK
