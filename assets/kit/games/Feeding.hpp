#pragma once

#include "kit/Monsters.hpp"

// What the feeding games share: hungry monsters that come up out of a burrow, beg with their mouths
// wide, eat, refuse, cheer and go down again, and sweets in any hue.
namespace vombu::art::feeding {

// Frames 1 to 6: coming up (`up`), begging, eating (`eating`, with the labels "eating" as it
// bites and "burp" after its gulp), refusing (`noAni`), cheering (`victory`) and going down
// (`down`), each watched child named so. On every frame, `_hitArea` is its mouth, where a food
// goes as it is eaten. It stands on its origin, `height` high; out of sight on the first frame of
// `up` and the last of `down`.
Art states(Species species, const Hue& hue, double height);

// Still, mouth wide, in its burrow: for a thumbnail.
Art begging(Species species, const Hue& hue, double height);

// "candy", "gumdrop", "jelly" or "cupcake", about 110 across round its middle.
Art sweet(const std::string& kind, const Hue& hue);

}  // namespace vombu::art::feeding
