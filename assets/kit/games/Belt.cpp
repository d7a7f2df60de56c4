/*
 * Draws the things to be sorted from two tables of names, one for those that stand and one for
 * those that lie. The public functions each choose a table, a part and a box, and `allPairs` calls
 * one of them for each pair in turn.
 */
#include "kit/games/Belt.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace vombu::art::belt {
namespace {

// Each is a drawing with the parts "tall" and "short", or "long" and "short", in pair order.
constexpr std::array<const char*, pairs> standing{"blocks",   "candle",     "sunflower",
                                                  "pancakes", "ice-cream",  "juice",
                                                  "cake",     "lighthouse", "cactus"};
// A table with too few names still compiles and ends in null pointers, so change `pairs` and both
// tables together.
constexpr std::array<const char*, pairs> lying{"pencil", "crayon",      "paintbrush",
                                               "snake",  "caterpillar", "carrot",
                                               "bread",  "hot-dog",     "train"};

Art thing(const std::array<const char*, pairs>& kinds, int pair, const char* look,
          const Rect& box) {
    // Checked first because indexing the table is unchecked. Pair 9 reads entry 8, so a long one
    // is "games/belt/train#long".
    if (pair < 1 || pair > pairs) {
        throw std::out_of_range("the belt has no pair " + std::to_string(pair));
    }
    const Art whole = Art().box(box);
    whole.add(drawing(std::string("games/belt/") + kinds[pair - 1] + "#" + look));
    return whole;
}

}  // namespace

Art tallThing(int pair) {
    return thing(standing, pair, "tall", tallBox);
}

Art shortThing(int pair) {
    return thing(standing, pair, "short", shortBox);
}

Art longThing(int pair) {
    return thing(lying, pair, "long", longBox);
}

Art shortLyingThing(int pair) {
    return thing(lying, pair, "short", shortLyingBox);
}

// The box must be the one that `thing` itself uses, as `tallBox` for `tallThing`; nothing here
// compares them.
Art allPairs(Art (*thing)(int), const Rect& box) {
    const Art pictures = Art(pairs).startsStopped().box(box);
    for (int pair = 1; pair <= pairs; ++pair) pictures.add(thing(pair)).on(pair);
    return pictures;
}

}  // namespace vombu::art::belt
