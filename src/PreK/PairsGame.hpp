#pragma once

#include "common/Game.hpp"

namespace vombu::PreK {

// Three cards stand above their three partners, and the child taps them two by two. There are six
// rounds, and a hand leads her through the first pair.
class PairsGame : public Game {
protected:
    struct Rules {
        File musicFile;
        int pool;                         // pairs are dealt from 1 to this
        std::vector<double> cardHeights;  // for each theme, which is a frame of the root
        double topRow, bottomRow;         // like the heights, shares of the screen's height
    };

    PairsGame(Stage& stage, Rules rules);

    // Names the pair that has just been matched.
    virtual void sayPair(int /*number*/) {}

private:
    // The frames of a card.
    enum State { idle = 1, picked = 2, matched = 3, missed = 4 };

    void begin() override;
    void startGame();
    void layOut() const;
    void gamePlay(double theme_size);
    void dealRow(const std::string& prefix, const std::vector<int>& numbers, double row,
                 double theme_size);
    void open(const Clip& card);
    void openUnmatched();
    void pointAt(const Clip& card);
    void fn_Check(const Clip& card);
    void checkingEntrFrame();
    void match(const Clip& first, const Clip& second);
    void miss(const Clip& first, const Clip& second);
    void hostReacts(std::string_view reaction) const;
    void wining();
    void endRound();
    void afterVictory();
    void celebrate();

    const Rules rules;
    int total_count = 0;             // rounds finished
    int count = 0;                   // pairs matched in this round
    bool tutorial = true;            // until the first pair has vanished
    std::vector<Clip> _currenttemp;  // the round's cards: the top row, then the bottom row
    Clip _currentObj;                // the first card of a pair under way
    Scope round{scope};
};

}  // namespace vombu::PreK
