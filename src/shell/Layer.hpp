#pragma once

#include "runtime/Scope.hpp"

namespace vombu::shell {

// What one part of the shell has put on the stage and set going there, so that it all goes
// together.
class Layer {
public:
    explicit Layer(Stage& stage) : scope(stage), root(stage.root()) {}

    // Puts the clip on the stage, above everything else.
    Clip show(const Clip& clip) {
        root.addChild(clip);
        return shown.emplace_back(clip);
    }

    // Safe from inside any of the layer's own callbacks.
    void clear() {
        scope.clear();
        for (const Clip& clip : shown) clip.removeFromParent();
        shown.clear();
    }

    Scope scope;

private:
    Clip root;
    std::vector<Clip> shown;
};

}  // namespace vombu::shell
