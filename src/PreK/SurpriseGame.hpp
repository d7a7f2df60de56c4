#pragma once

#include "common/Game.hpp"

namespace vombu::PreK {

// One egg at a time drops into the middle of the screen and wobbles there until the child has
// tapped it three times. It cracks, breaks open, and a surprise comes out, with its name and two
// sounds of its own; then the next egg comes. After the last surprise the confetti falls.
class SurpriseGame : public Game {
public:
    struct Surprise {
        int number;                     // of its clip, "anim" + number
        std::string_view name;          // the word for it, where it is not the number itself
        std::string_view secondEffect;  // at its frame labelled as the game says
        std::string_view firstEffect;   // at its frame labelled "stop"
    };

protected:
    struct Rules {
        int eggsInGame;
        std::span<const Surprise> surprises;  // the order in which they hatch, unless shuffled
        bool shuffled;
        double eggHeight, eggY;  // of the screen's height
        double surpriseHeight, confHeight;
        std::string_view secondLabel;
        Millis pause;  // between a surprise and the next egg
    };

    SurpriseGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::full), rules(rules) {}

    virtual Channel sayName(const Surprise& surprise) = 0;

private:
    void begin() override;
    void layOut();
    void fillPool();
    void setLanes();
    void tillVibration();
    void bellsound();
    void first();
    void middle();
    void second();
    void magic();
    void hatch();
    void last();
    void celebrate();
    const Surprise& surpriseOf(const Clip& clip) const;

    const Rules rules;
    std::vector<Clip> eggarr;
    int varEggShuffle = 0;   // the place in `eggarr` of the next egg, which reshuffles after four
    Clip etemp;              // the egg
    std::vector<Clip> arr1;  // the surprises, in the order in which they hatch
    int l = 0;               // the surprises that have come out
    Clip animtemp;           // the surprise
    std::string shaking;     // the child of the egg that shakes on the present frame
    Poller arrival{scope, [this] { tillVibration(); }};
    Poller shake{scope, [this] { bellsound(); }};
    Poller opening{scope, [this] { magic(); }};
    Poller playing{scope, [this] { last(); }};
};

}  // namespace vombu::PreK
