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
        const Clip rectangle = stage.makeRectangle({0, 0, 1.0 * width, 1.0 * height}, colour);
        rectangle.setAlpha(alpha);
        addChild(rectangle);
        setX(x);
        setY(y);
    }
};

}  // namespace vombu::ui
