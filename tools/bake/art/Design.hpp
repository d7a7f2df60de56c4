#pragma once

#include "bake/art/Art.hpp"
#include "runtime/ClipFile.hpp"

// What a recipe has said, before any drawing is read.
namespace vombu::art {

struct DrawingName {
    std::string name;
    Parameters parameters;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the generated `<=>` for a pointer
    auto operator<=>(const DrawingName&) const = default;
};

struct Part {
    Art art;
    Placement placement;  // lacks its symbol, its tracks and what follows from the fields below
    std::optional<Point> position;
    std::optional<double> width, height;
    std::optional<int> lastFrame;
    std::string startLabel;
    double sharpness = 1;
    Motion motion;
};

struct Design {
    Symbol symbol;  // lacks its placements, and its picture if it is a drawing
    std::optional<DrawingName> drawing;
    std::vector<std::shared_ptr<Part>> parts;
    bool flattened = false;  // into a picture of its mask
};

// What {{hue}}, {{light}} and the other shades stand for.
Parameters parametersOf(const Hue& hue);

// A value as a keyframe changes it: by adding, or as a factor.
double combine(Property property, double value, double change);
// Throws a LoadError unless there are keyframes, and in order.
Track trackOf(Property property, const Keyframes& keyframes);

}  // namespace vombu::art
