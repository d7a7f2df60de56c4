#pragma once

#include <array>

#include "bake/art/Art.hpp"

// What the child presses, and what guides the child. Origins are in the middle unless said.
namespace vombu::art {

enum class Icon { home, tick, cross, skip, play, download };
inline constexpr std::array allIcons{Icon::home, Icon::tick, Icon::cross,
                                     Icon::skip, Icon::play, Icon::download};

// 100 across. Without a hue, each icon has its own: a green tick, a blue arrow.
Art roundButton(Icon icon);
Art roundButton(Icon icon, const Hue& hue);

// 100 high, with the icon before the words.
Art pillButton(Icon icon, const std::string& words, double width = 280);
// The same with nothing on it.
Art pill(double width, const Hue& hue);

// 0.12 of the screen high, with its origin at its top-left corner.
Art homeButton();

// A framed board for a question or a message. The frame takes 18 on each side.
Art panel(double width, double height, const Hue& hue);

// Hints. The origin is the fingertip, the box is that of the hand at rest, 132 high, and the
// pointer goes through them.
inline constexpr Rect handBox{-16, -4, 124, 132};
Art hand();
// Taps its origin over and over.
Art tappingHand(int frames = 36);
// Presses at one point, slides to the other, lets go, and begins again. Both are from its origin.
Art draggingHand(Point from, Point to, int frames = 66);

}  // namespace vombu::art
