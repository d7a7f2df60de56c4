#pragma once

#include <array>
#include <string_view>

#include "runtime/Style.hpp"

namespace vombu::art {

// A colour of the palette, from its lightest shade to its darkest.
struct Hue {
    std::string_view name;
    Colour pale, light, deep, dark;
};

constexpr Hue red{"red", {0xffd9d4}, {0xff7a70}, {0xe8343f}, {0xa81e3c}};
constexpr Hue orange{"orange", {0xffe8c4}, {0xffb85c}, {0xf57c1f}, {0xbd501a}};
constexpr Hue yellow{"yellow", {0xfff8cf}, {0xffe873}, {0xf7bf1b}, {0xc9860f}};
constexpr Hue green{"green", {0xddf7c9}, {0x8fe06b}, {0x35a84a}, {0x1e7545}};
constexpr Hue blue{"blue", {0xd3edff}, {0x6cc4ff}, {0x2477e0}, {0x1f4cab}};
constexpr Hue purple{"purple", {0xe9dcff}, {0xbb92ff}, {0x7a45d6}, {0x532d9e}};
constexpr Hue pink{"pink", {0xffe3f1}, {0xffaad5}, {0xf0569f}, {0xb8327c}};
constexpr Hue teal{"teal", {0xd0f8f0}, {0x6ee7d2}, {0x12a9a0}, {0x0e7280}};
inline constexpr std::array hues{red, orange, yellow, green, blue, purple, pink, teal};
// Not one of the palette's, so that going round it never lands on a muddy colour; for what must
// be brown, such as a paint that is taught by that name.
constexpr Hue brown{"brown", {0xf1dcc8}, {0xc98a58}, {0x8c5127}, {0x5c3216}};
// Goes round the palette.
constexpr const Hue& hueNumber(std::size_t index) {
    return hues[index % hues.size()];
}

constexpr Colour ink{0x33265c};
constexpr Colour white{0xffffff};

}  // namespace vombu::art
