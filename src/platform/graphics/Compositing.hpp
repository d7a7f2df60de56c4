#pragma once

#include "platform/graphics/Bitmap.hpp"
#include "runtime/Style.hpp"

namespace vombu::platform {

// A bitmap, a plain colour, or both: the colour in the bitmap's shape.
struct Paint {
    const Bitmap* bitmap = nullptr;
    Matrix toTarget;  // from the bitmap's pixels
    std::optional<Colour> colour;
    double alpha = 1;

    // The whole pixels that it hides completely, if it is that kind of paint.
    std::optional<Rect> solidArea() const;
};

// Paints smoothly over `area`, which is in whole pixels. A pixel comes out the same whichever area
// it is painted as a part of.
void paint(Bitmap& target, const Rect& area, const Paint& paint);

// Upright rectangles of whole pixels that cover all of `areas` and do not overlap.
std::vector<Rect> withoutOverlaps(const std::vector<Rect>& areas);

}  // namespace vombu::platform
