#pragma once

#include "bake/art/Art.hpp"

// The numerals 1 to 10 as jigsaws, about 310 high around their middles.
namespace vombu::art::jigsaw {

// Its two looks have the same box, with the origin at its top-left corner.
struct Piece {
    Art solid, hollow;
    Rect place;  // in the numeral
};

// Four pieces, or five for 10, each in a hue of its own.
std::vector<Piece> piecesOf(int number);
// Four pieces each, 10 too.
std::vector<Piece> inFour(int number);
// Uncut, and exactly covering its pieces.
Art whole(int number, const Hue& hue);

}  // namespace vombu::art::jigsaw
