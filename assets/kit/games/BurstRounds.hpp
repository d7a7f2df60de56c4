#pragma once

#include <optional>

#include "kit/Monsters.hpp"

// What the games share in which rounds of items rise, burst one by one and are counted.
namespace vombu::art::burstRounds {

struct Scene {
    Art backdrop;
    std::string prefix;  // of the ten items' names
    Art (*item)(int number);
    Art monster;  // see celebration()
    Art roundEffect;
    // For a game that covers the screen between rounds: `SCRTransition`, above the monster.
    std::optional<Art> between;
};

// The game's clip: one child `bg`, the whole scene, holding the backdrop, the items "prefix1" to
// "prefix10", the hint `tapArrow`, the `Monster`, `victoryAnimation` and `confity`.
Art scene(const Scene& scene);

// The count that a burst shows, 10 frames, stopped: frame k shows k, and so does its bottom-most
// child. It stands at its origin, this high.
constexpr double countHeight = 110;
Art count(const Hue& hue);

// A monster that celebrates from frame 1 to its last, standing still on the frame before that.
// Its origin is at its feet.
Art celebration(Species species, const Hue& hue);

// A `Monster` of four frames, each with its own monster as the child `victory`, which celebrates
// from frame 1 to its last; origins at their feet.
Art fourMonsters(const std::array<std::pair<Species, Hue>, 4>& cast);

// Played while the monster celebrates a round, and at the end.
Art starShowerOnce();
// An effect of the screen's size and this many frames, waiting to be played: it shows from the
// holder's second frame, so that it starts afresh each time the holder plays from its first.
Art onceFromTheStart(const Art& effect, int frames);
Art confettiOnce();

}  // namespace vombu::art::burstRounds
