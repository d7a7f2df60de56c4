#pragma once

#include "kit/Monsters.hpp"

// What the pair games share.
namespace vombu::art::pairs {

// What a card shows, around its middle and at the size the game gives it.
struct Figure {
    Art calm;
    Art glad = calm;
    Art sorry = calm;
    Point anchor = {};    // where it stands or hangs; it grows and rocks about this
    Art support = Art();  // behind it, and keeps still: a shadow, a cord
    double overflow = 1;  // how many times larger than its card it is drawn; its halo grows to suit
};

// A square card of this height that is idle, picked, matched or missed on its frames 1 to 4.
Art playingCard(const Figure& figure, double height);

struct Pair {
    Art top, bottom;
};

struct Theme {
    Art backdrop;
    std::vector<Pair> pairs;
};

// The game's clip, with a frame for each theme. The host stands by all through it, and the
// guests come up to cheer at the end.
Art scene(const std::vector<Theme>& themes, const std::vector<Art>& guests,
          const std::optional<Art>& host = {});

}  // namespace vombu::art::pairs
