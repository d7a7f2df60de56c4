/*
 * Draws the taught shapes, bare, as slots or with a face. `lookOf` holds what differs from kind to
 * kind: the name that picks the variant of a drawing, and where and how large the face sits. The
 * faced shapes go through `withFace`, which lays a still or blinking face over the plain shape.
 */
#include "kit/Shapes.hpp"

namespace vombu::art {
namespace {

struct ShapeLook {
    const char* name;
    double faceY, faceScale;
};

// The table is indexed by the enum's value, so its rows must keep the order of `Shape`.
ShapeLook lookOf(Shape kind) {
    constexpr ShapeLook looks[] = {
        {"circle", 2, 1.2},     {"square", 2, 1.2}, {"rectangle", 0, 1}, {"triangle", 30, 0.92},
        {"oval", 0, 1.05},      {"heart", -4, 1.1}, {"star", 8, 0.8},    {"diamond", 0, 0.85},
        {"pentagon", 10, 1.15}, {"hexagon", 2, 1.2}};
    return looks[static_cast<int>(kind)];
}

// The smile stays while the eyes swap: in 85 frames they are open on 1 to 81 and shut on 82 to 85.
Art blinkingFace(int frames) {
    constexpr int blinkFrames = 4;
    const Art face(frames);
    face.add(drawing("props/face#smile"));
    face.add(drawing("props/face#eyes")).during(1, frames - blinkFrames);
    face.add(drawing("props/face#shut")).from(frames - blinkFrames + 1);
    return face;
}

Art withFace(Shape kind, const Hue& hue, const Art& face) {
    const ShapeLook look = lookOf(kind);
    const Art figure;
    figure.add(shape(kind, hue));
    // Heights are in the shape's own units: a triangle's face sits 30 below the origin, where
    // there is more width.
    figure.add(face).at(0, look.faceY).scaled(look.faceScale).decoration();
    return figure;
}

}  // namespace

std::string nameOf(Shape kind) {
    return lookOf(kind).name;
}

Art shape(Shape kind, const Hue& hue) {
    return drawing("props/shape", hue, {{"shape", nameOf(kind)}});
}

Art smilingShape(Shape kind, const Hue& hue) {
    // Each kind has its own pace, so that a row of them does not blink as one.
    const int framesBetweenBlinks = 85 + 7 * static_cast<int>(kind);
    return withFace(kind, hue, blinkingFace(framesBetweenBlinks));
}

Art laughingShape(Shape kind, const Hue& hue) {
    return withFace(kind, hue, drawing("props/face#laugh"));
}

Art sorryShape(Shape kind, const Hue& hue) {
    return withFace(kind, hue, drawing("props/face#sorry"));
}

Art shapeSlot(Shape kind, const Hue& hue) {
    return drawing("props/shape-slot", hue, {{"shape", nameOf(kind)}});
}

}  // namespace vombu::art
