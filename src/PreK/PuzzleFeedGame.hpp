#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {

// Rounds in which the child fits three or four pieces together into a figure on the table, hears
// it named, and feeds it to the monster that comes up for it; the monster's eyes follow the
// figure while it is held.
class PuzzleFeedGame : public Game {
protected:
    struct Rules {
        Measure measure;
        std::string_view puzzle;  // the clip that holds every slot
        double puzzleHeight;      // of the screen's
        int slots;
        int rounds;
        int slotsEachMonster;  // slot k belongs to monster k / this
        int eatingLooks;       // slot k is eaten with look k % this + 1
        double tableHeight;    // of the screen's
        double tableDrop;      // in pixels, below standing on the screen's foot
        double confettiHeight;
        bool monstersStand;  // on the screen's foot, rather than round its middle
    };

    PuzzleFeedGame(Stage& stage, const Rules& rules, std::vector<int> order)
        : Game(stage, downloadSounds, rules.measure), order(std::move(order)), rules(rules) {}

    // Names the figure of the slot just finished, in the given round (from 1).
    virtual void sayFigure(int round, int slot) = 0;

    // The slots in the order in which the rounds play them, from the first; a game may shuffle
    // them before play begins.
    std::vector<int> order;

private:
    struct Monster {
        Clip clip, popping, hungry, eating, retreat, staticEyes, mouth, hitArea;
    };

    void begin() final;
    void layOut();
    void startGame();
    void dragAndDrop();
    void popIn(int piece);
    void onDownDragAndDrop(const Clip& piece);
    void onUpDragDrop();
    void completeFigure();
    void showMonster();
    void checkPoppingAnimationComplete();
    void onDownFeed();
    void rotateEyes();
    void onUpFeed();
    void feed();
    void checkEatingAnimationComplete();
    void checkRetreatAnimationComplete();
    void hidePieces();
    void resetDragDrop();
    void celebrate();

    Clip piece(int number) const;
    Clip placeOf(int number) const;
    Clip real() const;
    Monster& monster() { return monsters[slot / rules.slotsEachMonster]; }
    void showEyes(bool shown);
    void reset(const Monster& each) const;

    const Rules rules;
    Clip puzzle, table, conf;
    std::array<Monster, 4> monsters;
    std::vector<int> pieceCounts;  // of each slot
    std::vector<Point> starts;     // of this round's pieces
    std::size_t objIndex = 0;      // in `order`, of the next round
    int slot = 0;                  // of this round
    int placed = 0;                // pieces of this round
    int finishedRounds = 0;
    Task tmr;
    Poller popping{scope, [this] { checkPoppingAnimationComplete(); }};
    Poller eyes{scope, [this] { rotateEyes(); }};
    Poller eating{scope, [this] { checkEatingAnimationComplete(); }};
    Poller retreat{scope, [this] { checkRetreatAnimationComplete(); }};
    Dragger dragger{scope, _stage};
};

}  // namespace vombu::PreK
