#pragma once

#include <array>
#include <string>

#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {

// Two boxes, each with a word on it, rise from below the screen, and a belt brings pairs of things
// in from the right: the child drags each into the box whose word fits it, while a monster in the
// middle thinks, cheers and frowns along. Five pairs make a game.
class BeltSortingGame : public Game {
protected:
    struct Rules {
        std::string_view gameWord;      // picks the two words of a comparison: "tall", "long" ...
        double bigHeight, smallHeight;  // of the screen's, by the first picture of each
        int loop = 10;                  // the background music, Bg<loop>
        // Of the belt's height, above its top: where the things ride.
        double itemsRaised = 0;
        double standHeight = 0.15;  // of the screen's
        // New words at every pair, for which the boxes sink and rise again.
        bool wordsEachPair = false;
        // The tutorial hand starts on the big thing itself, rather than above it, and aims at the
        // left box, rather than at the big thing's box; a press on it goes no further.
        bool handOnTheItem = false, handAimsLeft = false, handTakesPointer = false;
    };

    BeltSortingGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::full), rules(rules) {}

    // The plates that the words are written on: one look of four for both boxes.
    virtual void showLooks();
    // The two words, written on the boxes for a game or, with `wordsEachPair`, for a pair.
    virtual void getText();
    // The pictures of a pair, shown on `big` and `small`.
    virtual void showPictures();
    // What is tested against the boxes when a thing is dropped.
    virtual Clip dropTarget(const Clip& item) const { return item; }
    // Whether the thing belongs in the box.
    virtual bool belongsIn(const Clip& item, const Clip& box) const;
    // Around the game, for those that tell the stage more.
    // As a thing lands in its box.
    virtual void landed(const Clip& /*item*/, const Clip& /*box*/) {}
    virtual void gameStarts() {}
    virtual void gameEnds() {}

    static std::string lowerCase(std::string_view word);
    std::string wordOn(const Clip& box) const;
    void write(const Clip& box, std::string_view word) const;
    Clip wordLook(const Clip& box) const;

    Clip big, small, box1, box2;
    int act_count = 5;  // pairs not yet brought onto the belt

private:
    void begin() final;
    void scalingObject();
    void single();
    void getObject();
    void raiseBoxes();
    void onEnterFrame();
    void startDragging();
    void getTutorial();
    void onDown(const Clip& item);
    void onUp();
    void rightAns(const Clip& box);
    void wrongAns();
    void onSndComplete();
    void pairComplete();
    void finale();
    void armForPress(const Clip& item);
    void hint(const Clip& box);
    void endHints();
    // The monster shows one of "ideal", "thinking", "wrong" and "victory", each a child of that
    // name; a run that was to end in another is cut short.
    void showMonster(std::string_view label);
    void runMonster(std::string_view label, std::string_view after);
    bool parked(const Clip& item) const;
    Clip rightBoxOf(const Clip& item) const;
    double beltMiddle() const;
    double beltTop() const;
    double waitingX(int place) const;

    const Rules rules;
    Clip monster, slider1, slider2, tapHand, starAnim;
    std::vector<int> arySeq;   // the order of the pictures
    Point big_tmp, small_tmp;  // where the two wait, beyond the right edge
    int counter = 0;           // words of right drops that have ended in this pair
    Dragger dragger{scope, _stage};
    Poller belt{scope, [this] { onEnterFrame(); }};
    Scope tutorial{scope}, monsterRun{scope}, starRun{scope};
};

}  // namespace vombu::PreK
