#pragma once

#include "runtime/Scope.hpp"

namespace vombu {

// Drag and drop, one piece at a time. A release anywhere ends the drag. If the scope ends first,
// the piece is let go and no drop is reported.
class Dragger {
public:
    struct Manner {
        bool centresPiece = false;    // its origin jumps to the finger, wherever it was taken
        bool dropsOnLeaving = false;  // the finger leaving the stage counts as a release
    };

    Dragger(Scope& scope, const Stage& stage) : Dragger(scope, stage, {}) {}
    Dragger(Scope& scope, const Stage& stage, Manner manner)
        : dragging(scope), stage(stage), manner(manner) {}

    // From a press on the piece: it stays under the finger, and then `dropped` runs once.
    void pickUp(const Clip& piece, Action dropped);
    // Ends the drag where the piece is, without a drop.
    void letGo() { dragging.clear(); }

    // These are about the piece picked up last, also after its drop.

    const Clip& piece() const { return taken; }
    // Whether their boxes overlap.
    bool isOn(const Clip& target) const { return taken.overlaps(target); }
    // Where it was picked up, in its parent's space.
    Point origin() const { return takenFrom; }
    void putBack() const { taken.setPosition(takenFrom); }

private:
    Scope dragging;
    const Stage& stage;
    Manner manner;
    Clip taken;
    Point takenFrom;
};

}  // namespace vombu
