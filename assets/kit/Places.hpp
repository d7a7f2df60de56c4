#pragma once

#include "bake/art/Art.hpp"

// Where games happen. Each place has `backdropBox` for its box, and is one opaque picture with a
// few small things moving over it, through which the pointer goes. Heights below are shares of
// the screen's, from the top.
namespace vombu::art::places {

// A summer lawn, open from 0.27 down, under a strip of hills and sky.
Art garden();

// A place as one picture in which nothing moves, for a thumbnail:  still("garden")
Art still(const std::string& place);

}  // namespace vombu::art::places
