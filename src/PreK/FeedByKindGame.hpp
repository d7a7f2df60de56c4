#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {

// Three rounds in which two monsters come up, each showing a kind (a colour, a shape), and the
// child feeds each the foods of its kind: the right monster eats, the other refuses, and when both
// have eaten all theirs they cheer and go down.
class FeedByKindGame : public Game {
protected:
    // What a monster does, each on a frame of the clip that holds its states.
    enum State { up, idle, eating, refusal, victory, down, states };

    struct Word {
        std::string_view label;  // of a food's look
        std::string_view word;   // said when a food of that look is picked up
    };

    struct Rules {
        std::array<int, 2> firstKinds, secondKinds;  // the kinds the two may show, first to last
        int foodsEach;                               // a monster is done once it has eaten these
        double foodScale;                            // of a food as a round begins
        std::vector<Word> words;
        bool wordForEachKind;  // rather than one word at a time, whatever its kind
        // Where the states are: the holder's path from the monster ("" for the monster itself),
        // each state's frame of it, and the child that is watched in each.
        std::string_view holder;
        std::array<int, states> frames;
        std::array<std::string_view, states> clips;
        std::string_view mouth;  // the drop target, from the holder
        bool upEndsOnItsLastFrame, refusalEndsOnItsLastFrame;
        bool burps;
    };

    FeedByKindGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::full), rules(rules) {}

    // How a monster shows its kind; by its own frame unless told otherwise.
    virtual void showKind(const Clip& monster, int kind) const { monster.gotoAndStop(kind); }
    // Where a food shows its look.
    virtual Clip look(const Clip& food) const { return food; }

private:
    struct Monster {
        Clip clip;
        int kind = 0;
        std::vector<int> looks;  // of the foods dealt to it this round
        int eaten = 0;
        bool done = false;
    };

    void begin() final;
    void startGame();
    void deal();
    void startFruitDrag(const Clip& food);
    void fn_stopDrag();
    void onEnterFrame();
    void watch(Monster& monster);
    void celebrate();
    void armFoods(bool armed);
    void sayKindOf(const Clip& food);

    Clip holder(const Monster& monster) const;
    Clip watched(const Monster& monster, State state) const;
    void enter(const Monster& monster, State state) const;
    bool shows(const Monster& monster, State state) const;
    Monster& ownerOf(const Clip& food);

    const Rules rules;
    Clip bg, monsters, confetti;
    std::vector<Clip> mcArray;     // the foods
    std::vector<Point> posArr;     // where each lies as a round begins
    std::vector<Clip> eatenFoods;  // this round
    std::array<Monster, 2> monster;
    int monLastAnimComplete = 0;           // monsters gone down this round
    int gameCount = 0;                     // rounds done
    std::vector<std::string_view> saying;  // words that may not start again until they end
    Dragger dragger{scope, _stage, {.centresPiece = true}};
    Poller poll{scope, [this] { onEnterFrame(); }};
};

}  // namespace vombu::PreK
