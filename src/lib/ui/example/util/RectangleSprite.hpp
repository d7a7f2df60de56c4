#pragma once

#include "runtime/Stage.hpp"

namespace vombu::ui {

// A container that holds one filled rectangle. `alpha` is the rectangle's alone: at 0 it is unseen
// but still takes presses, and whatever else is put into the container shows as usual.
class RectangleSprite : public Clip {
public:
    RectangleSprite(Stage& stage, Colour colour, int x, int y, int width, int height,
                    double alpha = 1)
        : Clip(stage.makeEmpty()) {
        const Clip rectangle = stage.makeRectangle(Rect(0, 0, width, height), colour);
        rectangle.setAlpha(alpha);
        addChild(rectangle);
        setPosition(Point(x, y));
    }
};

}  // namespace vombu::ui
