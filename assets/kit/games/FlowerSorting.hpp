#pragma once

#include "bake/art/Art.hpp"

// What the two flower-sorting games share: two tall flowers in a scene, each showing one kind, and
// the effects of a sorted thing and a sorted round.
namespace vombu::art::flowers {

// Where each flower's stem stands in the scene, and how far above that its bloom is.
inline constexpr Point flowerFeet[] = {{-215, 300}, {215, 300}};
inline constexpr double bloomRise = 280;

// A flower that sways and nods, its origin at the foot of its stem; its middle is `disc`, seeded.
Art flower(const Hue& petals, const std::string& disc = "#ffd34d");
// The same with a plain middle on which `sign` stands.
Art signFlower(const Hue& petals, const Art& sign);

// The scene, with its two flowers `flower1` and `flower2` showing look n on frame n, and over
// their blooms the places to drop on, `o1` and `o2`. It has the box of a backdrop.
Art activity(const Art& backdrop, const std::vector<Art>& looks);

// The six things of a round, `ButterFly1` to `ButterFly6`, each made anew and waiting off the
// screen until the game deals them.
void addThings(const Art& clip, Art (*thing)());

// Sized by the game for a thing that flies; it bursts from frame 6.
Art sparkle();
// For a sorted round, shown over the screen from frame 1 to 50.
Art confetti();
// Closed over the screen on frames 30 and 31, and blank on 1 and 70.
Art leaves();

}  // namespace vombu::art::flowers
