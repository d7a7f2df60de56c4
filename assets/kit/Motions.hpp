#pragma once

#include "bake/art/Art.hpp"

// How things move. Each motion runs from frame `first` to frame `last` of the parent's timeline.
// Those that squash look right on art whose origin is where it touches the ground.
namespace vombu::art {

// The frames from `first` to `last`, of which `at(0.5)` is the one halfway.
struct Span {
    int first, last;
    int at(double share) const;
};

// Grows from nothing, a little too far, and settles.
Motion popIn(int first, int last);
// Swells a little, then shrinks to nothing.
Motion popOut(int first, int last);
Motion fadeIn(int first, int last);
Motion fadeOut(int first, int last);
// Arrives from a place this far away.
Motion slideIn(int first, int last, Point from, Ease ease = Ease::backOut);

// These heights, as factors; what gets lower gets wider, as if it kept its volume.
Motion squashing(const Keyframes& heights);
// Crouches, jumps stretched, and lands with a squash.
Motion hop(int first, int last, double height);
// Flattens by this share, springs too tall, and settles.
Motion squashAndStretch(int first, int last, double amount = 0.2);
// Rocks from side to side, less each time.
Motion wobble(int first, int last, double degrees = 10);
// The same, sliding: "not that one".
Motion shake(int first, int last, double distance = 10);

// These are one even cycle that ends where it began, for a timeline that loops.

Motion floating(int first, int last, double distance = 6);
Motion sway(int first, int last, double degrees = 4);
Motion breathe(int first, int last, double amount = 0.03);
Motion pulse(int first, int last, double amount = 0.08);
// Drifts this far down (up, if negative) as it shows itself and fades away: falling snow, or smoke.
Motion drifting(int first, int last, double distance = 30);
// One whole turn; -1 turns it the other way.
Motion spin(int first, int last, double turns = 1);

// `art` on a looping timeline of its own:  looping(cloud, 90, floating, 8)
Art looping(const Art& art, int frames, Motion (*cycle)(int, int, double), double amount);

}  // namespace vombu::art
