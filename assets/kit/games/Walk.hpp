#pragma once

#include <array>
#include <string>

#include "bake/art/Art.hpp"

// The landscapes that a walker crosses: a near strip of three tiles that the game scrolls past, in
// front of a far view that drifts by itself.
namespace vombu::art::walk {

// Each tile is 1600 by 640 with its origin at the top-left corner. It is clear above its treeline,
// so that the far layer shows through, and a path runs along its lower part. A tile runs level
// within 60 of either side, so that it joins the next with any overlap up to that, and the third
// joins the first.
constexpr Rect tileBox{0, 0, 1600, screenHeight};

// A walk's scenery: its far layer, which drifts slowly by itself and loops, and its three tiles.
struct Scenery {
    Art far;
    std::array<Art, 3> tiles;
};

// "spring-wood": a riverside path through a spring wood, from 560 to 630 with the walker's feet at
// 595. "orchard": a farm lane through an orchard at harvest, from 500 to 584 with the feet at 540.
// "christmas-eve": a snowy lane through a fir wood at dusk, from 575 to 635 with the feet at 600,
// under a sky kept pale for what floats across it.
// "seaside": a promenade along the sea wall, from 480 to 596 with the feet at 550, its far view the
// sea with a turning wheel on the pier. Their drawings are walks/NAME-far and walks/NAME-1 to -3.
// The far layer has the box of a backdrop and moves one width to the left in each loop, of 75 to 90
// seconds; nothing in either takes the pointer.
Scenery scenery(const std::string& name);

// What the counting walks share: the far layer `far` and the tiles `bg1` to `bg3`, the numbers
// `no1` to `no10` that they give out (0.14 of the screen high, drawn sharp enough for the 1.7
// times they grow to, and out of sight until given out), and the final confetti `confettiFinal`,
// which is blank on its first frame.
void addScenery(const Art& clip, const Scenery& scenery);
Art number(int value);
void addNumbers(const Art& clip);
Art finale();

}  // namespace vombu::art::walk
