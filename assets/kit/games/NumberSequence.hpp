#pragma once

#include "bake/art/Art.hpp"

// The two games in which the numbers float up one after another, balloons in one and bubbles in
// the other, share one clip: both sets, both backdrops, the hand and the celebration.
namespace vombu::art::numberSequence {

Art clip();

// A numbered item as the child sees it: 1 is a balloon, 2 a bubble.
Art item(int set, int number);

}  // namespace vombu::art::numberSequence
