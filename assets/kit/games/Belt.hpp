#pragma once

#include "bake/art/Art.hpp"

// What the belt-sorting games sort: things that stand on the belt, tall or short, and things that
// lie along it, long or short.
namespace vombu::art::belt {

constexpr int pairs = 9;

// Nine matched pairs, 1 to 9: the tall one of pair k and the short one of pair k are the same kind
// of thing, in the same colours, and the short one is as wide. Each stands with the middle of its
// foot on its origin and fills the height of its box. Any other pair throws.
Art tallThing(int pair);   // box 150 wide, 205 high
Art shortThing(int pair);  // box 150 wide, 128 high
// Lying down: the long one is thin and more than twice as long as the short one, which is chunky.
Art longThing(int pair);        // box 400 wide, 52 high
Art shortLyingThing(int pair);  // box 180 wide, 96 high

}  // namespace vombu::art::belt
