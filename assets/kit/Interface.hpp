#pragma once

#include "bake/art/Art.hpp"

// What the child presses, and what guides the child. Origins are in the middle unless said.
namespace vombu::art {

enum class Icon { home, tick, cross, skip, play, download };

// 100 across. Without a hue, each icon has its own: a green tick, a blue arrow.
Art roundButton(Icon icon);
Art roundButton(Icon icon, const Hue& hue);

// 0.12 of the screen high, with its origin at its top-left corner.
Art homeButton();

}  // namespace vombu::art
