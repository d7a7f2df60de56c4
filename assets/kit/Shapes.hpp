#pragma once

#include "bake/art/Art.hpp"

// The shapes that are taught. All have the same box, 200 square about the origin, so that at one
// scale they look equally big. Their bare outlines are in the drawing props/outlines, by name.
namespace vombu::art {

enum class Shape {
    circle,
    square,
    rectangle,
    triangle,
    oval,
    heart,
    star,
    diamond,
    pentagon,
    hexagon
};
inline constexpr std::array allShapes{
    Shape::circle, Shape::square, Shape::rectangle, Shape::triangle, Shape::oval,
    Shape::heart,  Shape::star,   Shape::diamond,   Shape::pentagon, Shape::hexagon};

// "circle"
std::string nameOf(Shape kind);

Art shape(Shape kind, const Hue& hue);
// With a face, which blinks now and then.
Art smilingShape(Shape kind, const Hue& hue);
Art laughingShape(Shape kind, const Hue& hue);
Art sorryShape(Shape kind, const Hue& hue);
// The dashed, empty place where such a shape belongs.
Art shapeSlot(Shape kind, const Hue& hue);

}  // namespace vombu::art
