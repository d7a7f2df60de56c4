#pragma once

#include "bake/art/Art.hpp"

// Numbers, as numerals and as amounts. Origins are in the middle, and a number outside the range
// given throws.
namespace vombu::art {

// 0 to 99, 120 high, with a white edge that stands out from any scenery.
Art numeral(int number, const Hue& hue);
// White with a dark outline, to go on something of that hue: a balloon, an egg.
Art whiteNumeral(int number, const Hue& hue);

// In the same lettering, and as high.
Art questionMark(const Hue& hue);
Art tickMark();
Art crossMark();

// 1 to 10 of a thing, set out as on dice in a square of 200.
Art countingPattern(int count, const Art& thing);
// 0 to 10 of a thing in a tray of two rows of five, 420 by 180.
Art tenFrame(int count, const Art& thing);
// A counter, 100 across.
Art dot(const Hue& hue);

// For text fields: white with an outline of the hue, for use on that hue or on scenery;
TextFormat whiteText(double size, const Hue& hue);
// in the hue, for use on cards, panels and bubbles;
TextFormat colouredText(double size, const Hue& hue);
// and plain, for words.
TextFormat inkText(double size);

}  // namespace vombu::art
