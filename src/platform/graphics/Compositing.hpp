#pragma once

#include "platform/graphics/Bitmap.hpp"
#include "runtime/Style.hpp"

namespace vombu::platform {

// Pixels that belong to a bitmap or a window, to be painted on.
struct Canvas {
    Canvas(Bitmap& bitmap)
        : Canvas(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.stride(),
                 bitmap.opaque) {}
    Canvas(std::uint32_t* pixels, int width, int height, int stride, bool opaque)
        : pixels(pixels), width(width), height(height), stride(stride), opaque(opaque) {}

    std::uint32_t* pixels;
    int width, height, stride;
    bool opaque;
};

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
void paint(const Canvas& target, const Rect& area, const Paint& paint);

// Upright rectangles of whole pixels that cover all of `areas` and do not overlap.
std::vector<Rect> withoutOverlaps(const std::vector<Rect>& areas);

}  // namespace vombu::platform
