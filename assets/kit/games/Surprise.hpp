#pragma once

#include <span>

#include "kit/Monsters.hpp"

// What the two games of surprise eggs share: the eggs, the way a surprise comes out, and the end.
namespace vombu::art::surprise {

// An egg as the game wants it: it drops in and lands at frame 10, waits at "stop" rocking (each
// rock begins at the frame "stop" of its child), cracks once and twice on the next two frames, and
// breaks open on the rest. Its box is 300 by 416 about its middle, which the game places.
// `pattern` is zigzag, dots, stars or speckles.
Art egg(const Hue& hue, const std::string& pattern);

// The frames of a surprise that the game listens to: its name is said at frame 15.
struct Moments {
    int second;  // labelled as the game says
    int first;   // labelled "stop"
    int leaving;
    int frames;
};
inline constexpr Moments moments{.second = 30, .first = 54, .leaving = 72, .frames = 84};

// `figure` comes up out of the egg at its origin and settles a little above it, does one trick at
// each labelled moment, and pops away; nothing shows on its last frame. Add to it what else it
// needs.
Art surprise(const Art& figure, const Rect& box, const std::string& secondLabel,
             const Motion& secondTrick, const Motion& firstTrick);

// A trick that takes the frames from one moment to the next but a few.
using Trick = Motion (*)(int first, int last);
Motion munch(int first, int last);
Motion laugh(int first, int last);
Motion twirl(int first, int last);
Motion bounce(int first, int last);
Motion beat(int first, int last);
Motion swoop(int first, int last);
Motion dance(int first, int last);

struct EggLook {
    Hue hue;
    const char* pattern;
};

// The game's clip: the backdrop, an egg of each look, each surprise under its number, and
// children who cheer under confetti at the end.
Art clip(const Art& backdrop, std::span<const EggLook> eggs,
         const std::vector<std::pair<int, Art>>& surprises, const std::vector<Species>& crowd);

}  // namespace vombu::art::surprise
