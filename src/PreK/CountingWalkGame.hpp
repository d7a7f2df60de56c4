#pragma once

#include <optional>

#include "PreK/Walk.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {

// A walk on which each tap on an item that comes along counts the next number, from 1 to 10: the
// number is put at the item, grows and drifts on with the landscape, and is said. Once ten has been
// said, a praise word and cheering, the walk stops and the confetti falls.
class CountingWalkGame : public Game {
protected:
    struct Rules {
        Walk::Settings walk;
        Millis growthDelay;       // before a number put at an item grows
        double numberAcross;      // where it is put, right of the item's middle, in item widths
        bool endsWithTheCheer;    // rather than with the praise word
        bool numbersGrow = true;  // once put at an item
    };

    CountingWalkGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::full), rules(rules) {}

    // The tiles and the far layer behind them; the items come in through the game's own step.
    void setUpWalk(std::function<void(const Clip&)> rest);
    // Gives out the next number at this place, if one is left.
    void count(Point at, double itemWidth);
    // The pools that the celebration hides, beyond the walk's own.
    virtual std::vector<Clip> otherItems() const { return {}; }
    // How the celebration puts each of them out of sight.
    virtual void putAway(const Clip& item) const { item.hide(); }
    // How the celebration brings the walker to a stand.
    virtual void restWalker() const { character().gotoAndStop(1); }

    Clip character() const { return _mainMc["character"]; }
    // Where the walker stands, near the left edge.
    Point walkerPlace() const;
    void raiseCharacter() const;

    std::optional<Walk> walk;
    Task loop;  // the frame handler

private:
    void appreciationFunction();
    void gameComplete();

    const Rules rules;
    int numCount = 1;
};

}  // namespace vombu::PreK
