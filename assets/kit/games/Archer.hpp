#pragma once

#include "bake/art/Art.hpp"

// A little dragon with a bow, who shoots to the right.
namespace vombu::art::archer {

// The game's `player`, with the frames "idle", "shooting", "waitng", "right" and "wrong".
Art player();

// With the bow fully drawn, for the menu. Its origin is on the ground.
Art portrait(double aimDegrees);

}  // namespace vombu::art::archer
