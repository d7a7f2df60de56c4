/*
 * Keeps the drag and its listeners in one scope, so that clearing it ends both.
 */
#include "common/Dragger.hpp"

namespace vombu {

void Dragger::pickUp(const Clip& piece, Action dropped) {
    letGo();
    taken = piece;
    // Noted before the jump below, so that `putBack` returns to the tray, not the finger.
    takenFrom = piece.position();
    if (manner.centresPiece) piece.setPosition(piece.parent().globalToLocal(stage.pointer()));
    dragging.startDrag(piece);

    const Action drop = [this, dropped = std::move(dropped)] {
        letGo();
        dropped();
    };
    dragging.on(stage.root(), Pointer::release, drop);
    if (manner.dropsOnLeaving) dragging.on(stage.root(), Pointer::leave, drop);
}

}  // namespace vombu
