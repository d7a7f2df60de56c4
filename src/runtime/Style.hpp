#pragma once

#include <cstdint>
#include <string>

namespace vombu {

struct Colour {
    std::uint32_t rgb = 0;  // 0xRRGGBB

    bool operator==(const Colour&) const = default;
    std::uint8_t red() const { return rgb >> 16; }
    std::uint8_t green() const { return rgb >> 8; }
    std::uint8_t blue() const { return rgb; }
};

enum class Align : std::uint8_t { left, centre, right };

// Of the room that a line leaves.
constexpr double shareToTheLeft(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5 : 1;
}

// All text is set in the app's one face. Lengths are in the text field's own units.
struct TextFormat {
    double size = 32;
    Colour colour;
    Align align = Align::centre;
    double outlineWidth = 0;
    Colour outline;

    bool operator==(const TextFormat&) const = default;
};

struct Lettering {
    std::string text;  // UTF-8; "\n" starts a new line
    TextFormat format;

    bool operator==(const Lettering&) const = default;
};

// A label names a frame, and the section that runs from there to the next label.
struct Label {
    std::string name;
    int frame = 1;
};

}  // namespace vombu
