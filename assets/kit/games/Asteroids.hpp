#pragma once

#include "kit/Monsters.hpp"

// What the two asteroid games share.
namespace vombu::art::asteroids {

constexpr int blastFrames = 36;
constexpr int victoryFrames = 84;

struct Rock {
    Hue hue;
    std::string shape, skin;  // see games/asteroids/rock
};

struct Theme {
    Art backdrop;       // whose right edge joins its left
    std::string craft;  // a drawing with the parts "exhaust", "back" and "front"
    Species pilot;
    std::vector<Rock> rocks;  // eight
    Hue hue;                  // of the beam and the board
    std::vector<Art> beads;   // what the beam is strung with, about 50 across
    Art blast;                // of `blastFrames`; the bursting rock is added to it
    Art example;              // on the board, beside the words, in a space 180 by 90
    Art victory;              // of `victoryFrames`
};

// The game's clip.
Art scene(const Theme& theme);

// 160 across.
Art rock(const Rock& look);
// With its pilot aboard.
Art craft(const std::string& name, Species pilot);

}  // namespace vombu::art::asteroids
