#pragma once

#include "common/Game.hpp"

namespace vombu::PreK {

// Two things of a pair stand side by side, and the child is asked for the one that fits a word,
// or for the shorter: five questions, each on a new pair, with clouds passing between them.
class TapCompareGame : public Game {
protected:
    struct Rules {
        std::string_view word;          // "tall" or "long": the answer of the bigger one
        double bigHeight, smallHeight;  // of the screen's
    };

    TapCompareGame(Stage& stage, const Rules& rules)
        : Game(stage, downloadSounds, Measure::full), rules(rules) {}

private:
    void begin() final;
    void scalingObject();
    void getObject();
    void onClickObj(const Clip& zone);
    void animationPlay();
    void endAnimationPlay();
    void passClouds(int half, std::string_view whistle, Action then);
    void setLive(bool live);
    // The header's words and the spoken prompt of a question.
    std::string header(std::string_view question) const;
    std::string prompt(std::string_view question) const;

    const Rules rules;
    Clip big, small, bigZone, smallZone, clouds;
    std::vector<int> arySeq;  // the order of the pairs
    int act_count = 5;        // questions still to ask
    std::string question;     // the word asked for
    Clip currentObj;          // the zone tapped last
    Channel instSndChannel, wrongSoundChannel;
    Scope transition{scope};
};

}  // namespace vombu::PreK
