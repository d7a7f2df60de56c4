/*
 * Builds cards, balloons and bubbles from drawings that take a hue and, for some, a variant.
 */
#include "kit/Props.hpp"

namespace vombu::art {

Art card(const Hue& hue) {
    return drawing("props/card", hue, {{"side", "front"}});
}

Art cardBack(const Hue& hue) {
    return drawing("props/card", hue, {{"side", "back"}});
}

Art balloon(const Hue& hue, Print print) {
    constexpr Rect box{-72, -82, 144, 176};
    const Art whole;
    // Added first, so that the balloon covers its top; the box ends at y = 94, which puts it at
    // 90.
    whole.add(drawing("props/string")).at(0, box.bottom() - 4).decoration();
    whole.add(balloonWithoutString(hue, print));
    return whole.box(box);
}

Art balloonWithoutString(const Hue& hue, Print print) {
    // Indexed by `Print`, so it keeps the enum's order; stars and hearts share "scattered", and
    // `motif` tells them apart.
    constexpr const char* prints[] = {"plain",  "dots",      "stripes", "scattered",
                                      "zigzag", "scattered", "bands"};
    return drawing("props/balloon", hue,
                   {{"print", prints[static_cast<int>(print)]},
                    {"motif", print == Print::hearts ? "heart" : "star"}});
}

Art bubble(const Hue& hue) {
    return drawing("props/bubble", hue);
}

}  // namespace vombu::art
