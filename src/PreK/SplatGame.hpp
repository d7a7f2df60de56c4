#pragma once

#include <deque>

#include "common/Game.hpp"

namespace vombu::PreK {

// Jellies drop from the top of the screen in four lanes, and a press splats one: it vanishes with
// a splat and its name, and a mark of its colour is left under the finger, to fade later. There
// are no wrong presses; after enough splats the children cheer.
class SplatGame : public Game {
protected:
    struct Rules {
        std::string_view prompt;
        double jellyHeight;                   // of the screen's
        std::span<const Colour> markColours;  // by the jelly's number, from 1
        int splatsToWin;
        double fadeStep;  // of every mark's opacity, each frame, for each mark still playing
        // Whether a mark fades on the very frame on which the first of them comes to rest.
        bool fadesAsTheFirstMarkRests;
        Millis reportDelay;  // from the start of the praise
    };

    SplatGame(Stage& stage, const Rules& rules);

    void begin() override;
    // Hides what the game never shows, and sizes the jellies and the marks.
    virtual void layOut();
    // Brings on whichever jelly is due, if it is free.
    virtual void setLanes() = 0;
    // One frame of a jelly's fall.
    virtual void fall(const Clip& jelly) = 0;
    virtual Channel sayName(int number) = 0;
    // What comes after the splat of the jelly whose name is being said.
    virtual void afterSplat(Channel name) = 0;

    bool won() const { return splats == rules.splatsToWin; }
    // Once the last name has been said, the children cheer.
    void endAfter(Channel lastName);

    // A lane from 1 to 4, never the last one's.
    int drawLane();
    double laneCentre(int lane) const { return lane * _width / laneCount; }
    // Into play, unless it is there already, from this place.
    void launch(const Clip& jelly, Point from);
    // Out of play, and waiting to be launched again.
    void fallOut(const Clip& jelly);
    void makeTappable(const Clip& jelly);

    static constexpr int laneCount = 5;  // four lanes, at fifths of the screen's width
    double fallStep() const { return _height / 60; }

    std::vector<Clip> freePool;  // the jellies out of play, all hidden
    std::vector<Clip> usedPool;  // those in play, in the order of their launch
    int splats = 0;              // so far

private:
    void layOutMarks();
    void t();
    void spalStart(const Clip& jelly, Point at);
    void anim(Colour colour, Point at);
    void la(int mark);
    void degrade() const;
    void celebrate();

    const Rules rules;
    std::vector<Clip> marks;        // anima1 to anima50
    std::vector<Task> markHandler;  // of each mark that is still playing
    std::deque<int> animaArray;  // the marks by their places in `marks`, least recently used first
    int rNo = -1;                // the lane of the last launch
    bool boolAlpha = false;      // whether the marks fade
};

}  // namespace vombu::PreK
