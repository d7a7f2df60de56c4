#pragma once

#include "common/Screen.hpp"
#include "shell/Layer.hpp"

namespace vombu::shell {

// The splash, then the intro with its skip button. Either is left out if it cannot be shown.
class Intro {
public:
    Intro(Stage& stage, const Screen& screen, Action finished)
        : stage(stage), screen(screen), layer(stage), finished(std::move(finished)) {}

    void play();

private:
    void showSplash();
    void loadVideo();
    void showVideo(const Clip& intro);
    void finish();

    Stage& stage;
    const Screen& screen;
    Layer layer;
    Action finished;
};

}  // namespace vombu::shell
