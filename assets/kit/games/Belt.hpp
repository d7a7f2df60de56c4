#pragma once

#include "bake/art/Art.hpp"

// What the belt-sorting games sort: things that stand on the belt, tall or short, and things that
// lie along it, long or short.
namespace vombu::art::belt {

constexpr int pairs = 9;

// The box of each kind of thing, about the middle of its foot. A game scales each set of pictures
// by these, and each picture fills the height of its box.
constexpr Rect tallBox{-75, -205, 150, 205}, shortBox{-75, -128, 150, 128};
constexpr Rect longBox{-200, -52, 400, 52}, shortLyingBox{-90, -96, 180, 96};

// Nine matched pairs, 1 to 9: the tall one of pair k and the short one of pair k are the same kind
// of thing, in the same colours, and the short one is as wide. Any other pair throws.
Art tallThing(int pair);
Art shortThing(int pair);
// Lying down: the long one is thin and more than twice as long as the short one, which is chunky.
Art longThing(int pair);
Art shortLyingThing(int pair);

// The nine of one kind, pair k on frame k, stopped, with the box of the kind.
Art allPairs(Art (*thing)(int), const Rect& box);

}  // namespace vombu::art::belt
