#pragma once

#include "common/Game.hpp"

namespace vombu::PreK {

// Monsters hide in a grid of six places and peek out one at a time, each holding the round's item.
// The child taps them all; every round teaches the next item.
class PeekabooGame : public Game {
protected:
    struct Rules {
        File musicFile;
        std::string_view instruction;
        std::vector<int> layouts;  // the root's frame for each round
        Millis popInTime;
        Millis roundDelay;
        std::string_view foundItem;  // the item's clip, within a place whose monster is found
    };

    PeekabooGame(Stage& stage, Rules rules);

    void begin() override;
    // Sets the round up on its layout.
    void startLevel();
    void closeAllPlaces() const;

    // Sets `monster` peeking with the round's item, and gives the clip whose end ends the peek.
    virtual Clip startPeek(const Clip& monster) = 0;
    virtual Channel sayItem() = 0;
    // Leads to startLevel.
    virtual void goToNextRound() = 0;

    int frame = 1;  // the round, which is also the frame that shows its item

private:
    // The frames of a hiding place.
    enum State { found = 1, revealing = 2, peeking = 3, closed = 5 };

    void generatingArray();
    void placingObjects();
    void popIn(const Clip& place);
    void addListener();
    void shownumber();
    void reached_last_frame();
    void onClick(const Clip& place);
    void reveal(const Clip& place);
    void showCross(const Clip& place);
    void fn_wrong();
    void lastFramenumber();
    void endRound();
    void animationPlay();
    void lastFrame();
    void endAnimationPlay();
    void levelClear();

    const Rules rules;
    std::vector<Clip> aryTree;   // every hiding place, in the order of the grid
    std::vector<Clip> aryRight;  // those whose monster is not found yet; the first one peeks
    Clip peek;                   // the clip that plays the present peek
    bool beginer = false;        // whether the child has tapped yet
    std::size_t checkNum = 0;    // how many places have popped in
    Channel instruction, monsterSound, word;
    Timer crossTimer;
    Poller revealPoller{scope, [this] { lastFramenumber(); }};
};

}  // namespace vombu::PreK
