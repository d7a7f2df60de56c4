#pragma once

#include "bake/art/Art.hpp"

// Things that carry a numeral or a shape, which goes at their origin.
namespace vombu::art {

// 160 by 200; there is room on its face for something 120 across.
Art card(const Hue& hue);
Art cardBack(const Hue& hue);

enum class Print { plain, dots, stripes, stars, zigzag, hearts, bands };
inline constexpr std::array allPrints{Print::plain,  Print::dots,   Print::stripes, Print::stars,
                                      Print::zigzag, Print::hearts, Print::bands};

// 144 by 176, with room for a numeral 100 high. The string hangs 110 below that box, and takes no
// presses.
Art balloon(const Hue& hue, Print print = Print::plain);
Art balloonWithoutString(const Hue& hue, Print print = Print::plain);

// A soap bubble, 160 across. It is clear enough to go in front of what it holds.
Art bubble(const Hue& hue = blue);

}  // namespace vombu::art
