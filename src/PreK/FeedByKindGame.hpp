#pragma once

#include <array>
#include <optional>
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

    // Where Home goes instead of the shell's place for it.
    struct HomePlace {
        double height;  // of the screen's
        Point at;       // of its top left corner, in shares of the screen's width
    };

    struct Rules {
        std::array<int, 2> firstKinds, secondKinds;  // the kinds the two may show, first to last
        int foodsEach;                               // a monster is done once it has eaten these
        double foodScale;                            // of a food as a round begins
        std::string_view look = "";  // the food's child that shows its look; "" for the food itself
        std::vector<Word> words;
        bool wordForEachKind;  // rather than one word at a time, whatever its kind
        // Where the states are: the holder's path from the monster ("" for the monster itself),
        // each state's frame of it, and the child that is watched in each.
        std::string_view holder;
        std::array<int, states> frames;
        std::array<std::string_view, states> clips;
        std::string_view mouth;  // the drop target, from the holder; it may be on idle's frame only
        // The child of each state clip, first monster's and second's, whose frame shows the
        // kind; with none, the monster's own frame does.
        std::array<std::string_view, 2> badges = {};
        bool upEndsOnItsLastFrame, refusalEndsOnItsLastFrame;
        bool burps;
        bool refusesOnlyWhenIdle = false;  // rather than whenever it still wants food
        bool firstDownWaitsUp = true;      // rather than resting at the end of going down
        bool sizesConfetti = true;         // rather than showing it as drawn
        std::optional<HomePlace> home = {};
        bool homeGoesAtCheer = false;  // in the last round, rather than as the celebration starts
    };

    FeedByKindGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::full), rules(rules) {}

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
    void keepKind(const Monster& monster) const;
    void showKind(const Monster& monster, State state) const;

    Clip look(const Clip& food) const { return rules.look.empty() ? food : food[rules.look]; }
    Clip holder(const Monster& monster) const;
    Clip watched(const Monster& monster, State state) const;
    void enter(const Monster& monster, State state) const;
    std::string_view badgeOf(const Monster& monster) const;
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
