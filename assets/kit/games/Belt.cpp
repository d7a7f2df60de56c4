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
constexpr std::array<const char*, pairs> lying{"pencil", "crayon",      "paintbrush",
                                               "snake",  "caterpillar", "carrot",
                                               "bread",  "hot-dog",     "train"};

Art thing(const std::array<const char*, pairs>& kinds, int pair, const char* look,
          const Rect& box) {
    if (pair < 1 || pair > pairs) {
        throw std::out_of_range("the belt has no pair " + std::to_string(pair));
    }
    const Art whole = Art().box(box);
    whole.add(drawing(std::string("games/belt/") + kinds[pair - 1] + "#" + look));
    return whole;
}

}  // namespace

Art tallThing(int pair) {
    return thing(standing, pair, "tall", {-75, -205, 150, 205});
}

Art shortThing(int pair) {
    return thing(standing, pair, "short", {-75, -128, 150, 128});
}

Art longThing(int pair) {
    return thing(lying, pair, "long", {-200, -52, 400, 52});
}

Art shortLyingThing(int pair) {
    return thing(lying, pair, "short", {-90, -96, 180, 96});
}

}  // namespace vombu::art::belt
