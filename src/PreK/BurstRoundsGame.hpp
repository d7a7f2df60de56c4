#pragma once

#include <optional>

#include "common/Game.hpp"

namespace vombu::PreK {

// Seven rounds of 4 to 10 items, each count once in some order. The items rise into two rows, and
// the child taps each: it bursts, shows how many have burst so far, and the number is spoken.
// When all have burst a monster rises and celebrates; after the seventh round, confetti.
class BurstRoundsGame : public Game {
protected:
    static constexpr double tapScale = 1.5;  // of a burst item, whatever its size before
    static constexpr int spokenFrame = 6;    // of a burst, which speaks what the item stands for
    static constexpr double sunkY = 1.5;     // where the monster sinks to, in screen heights

    struct Rules {
        std::string_view prefix;  // of the items' names, before their numbers
        double itemStep;          // how much smaller the items are for each one beyond five
        double rowStart, topRow;  // x of the rows' start, of the screen's width; y of the top row
        double hintAcross;        // the hint's x, beyond item 1's, in widths of item 1
        double hintUp;            // the hint's y, above the top row, in heights of item 1
        std::string_view instruction;
        int bgLoop;
        Millis sinkTime;        // of the celebrating clip, after its celebration
        Millis nextRoundDelay;  // from the end of a celebration
        // The poll of the items runs all game, not round by round.
        bool pollsAllGame = false;
        std::string_view roundCheer = "emotions/Cheerkids1";
        // At the end: a burst, and this long after it the praise and the cheer; without it, the
        // praise and the cheer at once.
        std::optional<Millis> praiseAfterBurst;
    };

    BurstRoundsGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::full), rules(rules) {}

    void begin() override;

    // The share of the width that the top row spans in a round of `count` items.
    virtual double rowSpan(int count) const;
    // Where the bottom row's `place` (from 1) stands, with `step` between items.
    virtual double bottomRowX(int place, double step, int count) const;
    // How big the items are in a round of `count`, as a factor of their size at rest.
    virtual double itemFactor(int count) const;

    // Ahead of time, the sounds that not every game plays: unless a game says otherwise, the
    // spoken numbers.
    virtual void loadOwnSounds();
    // Ready for the round, as the child will first see it.
    virtual void resetItem(const Clip& item) = 0;
    // Once its round is over: back at rest, and off the screen.
    virtual void putAway(const Clip& item);
    // The order of `BalloonArray` is the order of the places.
    virtual void orderPlaces() {}
    // Sets its size for the round, or back at rest when `factor` is 1.
    virtual void size(const Clip& item, double factor) const = 0;
    // The clip that plays the burst: `spokenFrame` speaks the count, and the burst ends 5 frames
    // before its end. Empty while the item has not burst.
    virtual Clip burstingClip(const Clip& item) const = 0;
    // Shows the count and sets the burst going.
    virtual void burst(const Clip& item, int count) = 0;
    virtual Channel playTapSound() = 0;
    // One frame of an item of the round; gives whether its burst is over.
    virtual bool pollItem(const Clip& item);
    // Anything else that the game looks at on each frame.
    virtual void everyFrameExtra() {}

    // The clip whose timeline is the celebration. Unless a game says otherwise, `Monster` shows
    // the round's monster on its frame `YO`, and that monster is its child `victory`.
    virtual Clip celebrating() const { return bg()["Monster.victory"]; }
    // It comes up into sight and starts to celebrate; gives the tween that brings it.
    virtual Tween raiseMonster();
    // Its pose once the celebration is over, and the way it sinks away.
    virtual void restMonster();
    virtual void sinkMonster();
    // Once a round is over, with more to come.
    virtual void betweenRounds() {}

    Clip bg() const { return _mainMc["bg"]; }
    // A point of the screen, as `bg` places its children.
    Point inBg(Point onScreen) const { return bg().globalToLocal(onScreen); }

    const Rules rules;
    std::vector<Clip> BalloonArray;  // the items of the round, in order
    int YO = 0;                      // the round's monster, 1 to 4 in turn

private:
    void layOut() const;
    void ScaleBalloons();
    void PlaceBaloons();
    void tapping() const;
    void BurstBalloon(const Clip& item);
    void EveryFrameStuff();
    void VictoryAnimation();
    void celebrationOver();
    void Renew();
    void ResetParameters();
    void playFinalSounds();
    double arrowFactor() const;

    std::vector<int> Arr{4, 5, 6, 7, 8, 9, 10};  // the counts still to play
    int rndnmb = 0;                              // the count of the round
    int balloonCount = 0;                        // the items burst so far
    std::vector<Clip> shrinking;                 // those whose burst is over
    bool VictoryAnimationNeeded = true;
    bool firstTimeTap = true;
    Scope round{scope};  // the round's taps and its poll
    Task tmr1;           // the hint
};

}  // namespace vombu::PreK
