#pragma once

#include <string>
#include <vector>

#include "bake/art/Art.hpp"

// What the belts of big and small, and of heavy and light, things sort: each kind is one clip that
// holds all its pictures, between two labelled frames, and on each picture the child `b`, the body
// of the thing, which is what a drop is judged by.
namespace vombu::art::belt {

enum class Kind { big, small, heavy, light };

// About the middle of the foot; the game makes the big ones 0.32 of the screen high and the small
// ones 0.1. Each is wider than the body of its things, for their shadows, dust and breeze.
constexpr Rect bigThingBox{-125, -205, 250, 205}, smallThingBox{-40, -64, 80, 64};

// "big", "small", "heavy" or "light": the word on the box, and the stem of the labels.
std::string wordOf(Kind kind);
// The pictures of a kind, one a frame from "WORD_obj1" on frame 1 to "WORD_obj2" on the last.
Art rangeOf(Kind kind);
// One of them, from 1, as it stands on the belt.
Art thingOf(Kind kind, int picture);
int picturesOf(Kind kind);

}  // namespace vombu::art::belt
