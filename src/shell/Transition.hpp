#pragma once

#include "common/Screen.hpp"
#include "shell/Layer.hpp"

namespace vombu::shell {

// The little fanfare between one item and the next. It is skipped if it cannot be shown.
class Transition {
public:
    Transition(Stage& stage, const Screen& screen, Action finished)
        : stage(stage), screen(screen), layer(stage), finished(std::move(finished)) {}

    void play(const File& clip);
    // Takes it off the stage without reporting its end.
    void drop() { layer.clear(); }

private:
    void show(const Clip& clip);
    void finish();

    Stage& stage;
    const Screen& screen;
    Layer layer;
    Action finished;
};

}  // namespace vombu::shell
