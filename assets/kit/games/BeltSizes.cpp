/*
 * Builds the clips of things to be sorted by size or weight, either all pictures of a kind or a
 * single one. A kind picks a list of names, a box for the body and a motion; bodyOf() joins these,
 * and addOn() lays the result over the kind's shadow, board, dust or breeze. rangeOf() and
 * thingOf() both go through these two helpers, so a thing looks the same in the full clip as it
 * does alone.
 */
#include "kit/games/BeltSizes.hpp"

#include <stdexcept>

#include "kit/Motions.hpp"

namespace vombu::art::belt {
namespace {

const std::string weights = "games/belt/weights#";

// Things that no child takes for their opposite, from the picture set or our own drawings.
const std::vector<std::string>& namesOf(Kind kind) {
    // The lists are static, so the references handed out stay valid. Their order is the picture
    // numbering, and a name may stand in two lists, as the elephant does, because each kind has a
    // clip of its own.
    static const std::vector<std::string> big{
        "noto/elephant", "noto/bus",          "noto/house", "noto/spouting-whale",
        "noto/sauropod", "noto/hippopotamus", "noto/ship"};
    static const std::vector<std::string> small{
        "noto/mouse",    "noto/lady-beetle", "noto/strawberry", "noto/snail",
        "noto/honeybee", "noto/cherries",    "noto/baby-chick"};
    static const std::vector<std::string> heavy{
        "games/belt/anvil", "games/belt/dumbbell", "noto/rock",      "noto/anchor",
        "noto/elephant",    "noto/curling-stone",  "noto/watermelon"};
    static const std::vector<std::string> light{"noto/feather",   "noto/leaf-fluttering-in-wind",
                                                "noto/balloon",   "games/belt/dandelion",
                                                "noto/butterfly", "noto/bubbles",
                                                "noto/snowflake"};
    switch (kind) {
        case Kind::big: return big;
        case Kind::small: return small;
        case Kind::heavy: return heavy;
        case Kind::light: return light;
    }
    throw std::logic_error("no such kind");
}

// The body, which the drop is judged by: square pictures fill it.
Art body(const std::string& name, const Rect& box, Art (*around)(const Art&)) {
    // The box is set on the holder and not on the moving picture, so sagging or drifting doesn't
    // alter the area that a drop is judged by.
    const Art held = Art().box(box);
    held.add(around(drawing(name))).at(box.centre()).height(box.height);
    return held;
}

Art asItIs(const Art& thing) {
    return thing;
}
// A heavy thing sags a little, and rises again, as if it were hard to hold up.
Art sagging(const Art& thing) {
    const Art loop(60);
    // First and last keys are equal, so the loop closes without a jump.
    loop.add(thing).scaleY({{1, 1}, {30, 0.97}, {60, 1}}).y({{1, 0}, {30, 2.5}, {60, 0}});
    return loop;
}
Art drifting(const Art& thing) {
    return looping(thing, 75, floating, 3);
}

// On one frame of the kind's clip: what shows the size or weight, and in front of it the body.
void addOn(const Art& range, int frame, Kind kind, const Art& body) {
    switch (kind) {
        case Kind::big: range.add(drawing(weights + "hover")).scaled(5.6, 2).on(frame); break;
        case Kind::small: range.add(drawing(weights + "hover")).scaled(1.6, 1).on(frame); break;
        case Kind::heavy:
            range.add(drawing(weights + "board")).on(frame);
            range.add(looping(drawing(weights + "strain"), 60, pulse, 0.1)).on(frame);
            range.add(drawing(weights + "dust")).on(frame);
            break;
        case Kind::light:
            range.add(drawing(weights + "hover")).scaled(1.2, 1).on(frame);
            range.add(looping(drawing(weights + "breeze"), 75, sway, 6)).on(frame);
            break;
    }
    // Added last, because later children lie in front of earlier ones.
    range.add("b", body).on(frame);
}

Art bodyOf(Kind kind, int picture) {
    // Pictures count from 1 and the list from 0. Picture 0 wraps round to a huge index, so at()
    // throws for it just as for a number past the end.
    const std::string& name = namesOf(kind).at(static_cast<std::size_t>(picture - 1));
    switch (kind) {
        case Kind::big: return body(name, {-102, -204, 204, 204}, asItIs);
        case Kind::small: return body(name, {-31, -63, 62, 62}, asItIs);
        // This box ends at -200 + 176 = -24, above the foot line at 0, which leaves room for the
        // board. The big box ends at 0.
        case Kind::heavy: return body(name, {-88, -200, 176, 176}, sagging);
        case Kind::light: return body(name, {-27, -63, 54, 54}, drifting);
    }
    throw std::logic_error("no such kind");
}

}  // namespace

std::string wordOf(Kind kind) {
    switch (kind) {
        case Kind::big: return "big";
        case Kind::small: return "small";
        case Kind::heavy: return "heavy";
        case Kind::light: return "light";
    }
    throw std::logic_error("no such kind");
}

int picturesOf(Kind kind) {
    // Taken from the list, so a name added there lengthens the clip and moves its last label too.
    return static_cast<int>(namesOf(kind).size());
}

Art thingOf(Kind kind, int picture) {
    const Art thing;
    addOn(thing, 1, kind, bodyOf(kind, picture));
    return thing;
}

Art rangeOf(Kind kind) {
    // Heavy things share the large box and light ones the small.
    const bool isBig = kind == Kind::big || kind == Kind::heavy;
    const int last = picturesOf(kind);
    const Art range = Art(last).startsStopped().box(isBig ? bigThingBox : smallThingBox);
    range.label(wordOf(kind) + "_obj1", 1).label(wordOf(kind) + "_obj2", last);
    for (int picture = 1; picture <= last; ++picture) {
        addOn(range, picture, kind, bodyOf(kind, picture));
    }
    return range;
}

}  // namespace vombu::art::belt
