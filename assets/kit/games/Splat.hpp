#pragma once

#include "kit/Monsters.hpp"

// What the two splat games share: jellies that wobble as they fall, and the marks they leave.
namespace vombu::art::splat {

// The game sizes a jelly by the height of this box and launches it by its width; what is seen of
// it, `face` with its thickness below it, wobbles in the middle.
Art jelly(const Art& face, const Rect& box);

// Adds the fifty marks "anima1" to "anima50", which the game paints in the colour of the jelly it
// has splatted. Each bursts out when it is played, and rests, wet, on its last frame.
void addMarks(const Art& root);

// For the end: the children cheer under confetti, for about as long as the game shows it.
Art victory(const std::vector<Species>& crowd);

}  // namespace vombu::art::splat
