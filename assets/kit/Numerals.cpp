/*
 * Shows numbers as lettering and as amounts. Numerals, the question mark, the tick and the cross
 * all end in sign, which fills one drawing with up to two glyphs and centres them by their widths.
 * Amounts are copies of a thing, at places taken from a table or worked out from an index.
 * whiteText picks its outline by the same rule as the white lettering.
 */
#include "kit/Numerals.hpp"

#include <stdexcept>

#include "kit/SvgBox.hpp"

namespace vombu::art {
namespace {

constexpr double signHeight = 120;
constexpr double edgeRoom = 18;  // what the white edge adds to a sign's width

// The default means no glyph: with no width, it leaves the other one exactly in the middle.
struct Glyph {
    std::string name = "none";
    double width = 0;
};

// Round white lettering. The darkest yellow is too light to set it off.
Colour outlineOf(const Hue& hue) {
    return hue.name == yellow.name ? orange.dark : hue.dark;
}

enum class Finish { sticker, white };

// Each glyph is moved by half the other's width, which centres the pair. For 12 the widths are 50
// and 76, so the first goes to -38, the second to 25, and the box is 144 wide.
Art sign(const Glyph& first, const Glyph& second, const Hue& hue, Finish finish = Finish::sticker) {
    const Rect box = Rect::centred(first.width + second.width + edgeRoom, signHeight);
    const bool isWhite = finish == Finish::white;
    return drawing("props/sign",
                   isWhite ? Hue{hue.name, white, white, hue.pale, outlineOf(hue)} : hue,
                   {{"first", first.name},
                    {"second", second.name},
                    {"firstX", std::to_string(-second.width / 2)},
                    {"secondX", std::to_string(first.width / 2)},
                    {"sticker", isWhite ? "0" : "1"},
                    {"box", svgBox(box)}});
}

void requireWithin(int number, int least, int most) {
    if (number >= least && number <= most) return;
    throw std::out_of_range("the kit cannot show " + std::to_string(number) + " in this way");
}

Glyph digit(int value) {
    return {std::to_string(value), value == 1 ? 50.0 : 76.0};
}

Art digits(int number, const Hue& hue, Finish finish) {
    requireWithin(number, 0, 99);
    // Below 10 there is no leading glyph, so 7 is not shown as 07, and 0 is a single 0.
    return sign(number < 10 ? Glyph{} : digit(number / 10), digit(number % 10), hue, finish);
}

struct Pattern {
    double thingSize;
    std::vector<Point> places;
};

// Entry 0 is for a count of 1. The sizes keep each pattern inside a square of 200: for ten, the
// outermost place, 77, plus half of 46 makes 100.
Pattern patternOf(int count) {
    // clang-format off
    const Pattern patterns[] = {
        {110, {{0, 0}}},
        {88, {{-46, -46}, {46, 46}}},
        {65, {{-67, -67}, {0, 0}, {67, 67}}},
        {80, {{-50, -50}, {50, -50}, {-50, 50}, {50, 50}}},
        {63, {{-65, -65}, {65, -65}, {0, 0}, {-65, 65}, {65, 65}}},
        {60, {{-46, -69}, {46, -69}, {-46, 0}, {46, 0}, {-46, 69}, {46, 69}}},
        {58, {{-35, -64}, {35, -64}, {-70, 0}, {0, 0}, {70, 0}, {-35, 64}, {35, 64}}},
        {58, {{-70, -64}, {0, -64}, {70, -64}, {-35, 0}, {35, 0}, {-70, 64}, {0, 64}, {70, 64}}},
        {58, {{-70, -70}, {0, -70}, {70, -70}, {-70, 0}, {0, 0}, {70, 0},
              {-70, 70}, {0, 70}, {70, 70}}},
        {46, {{0, -75}, {-26, -25}, {26, -25}, {-52, 25}, {0, 25}, {52, 25},
              {-77, 75}, {-26, 75}, {26, 75}, {77, 75}}}};
    // clang-format on
    requireWithin(count, 1, std::size(patterns));
    return patterns[count - 1];
}

}  // namespace

Art numeral(int number, const Hue& hue) {
    return digits(number, hue, Finish::sticker);
}

Art whiteNumeral(int number, const Hue& hue) {
    return digits(number, hue, Finish::white);
}

Art questionMark(const Hue& hue) {
    return sign({}, {"question", 68}, hue);
}

Art tickMark() {
    // With the room for the edge, 102 + 18, the box is a square of 120.
    return sign({}, {"tick", signHeight - edgeRoom}, green);
}

Art crossMark() {
    // Not red, which would scold.
    return sign({}, {"cross", signHeight - edgeRoom}, orange);
}

Art countingPattern(int count, const Art& thing) {
    const auto [size, places] = patternOf(count);
    const Art pattern;
    for (const Point place : places) pattern.add(thing).at(place).width(size).height(size);
    return pattern.box(Rect::centred(200, 200));
}

Art tenFrame(int count, const Art& thing) {
    constexpr int columns = 5;
    constexpr double spacing = 80, size = 62;
    requireWithin(count, 0, 2 * columns);
    const Art frame;
    frame.add(drawing("props/ten-frame"));
    for (int index = 0; index < count; ++index) {
        // The upper row fills first, from the left: index 7 is in column 0 of the lower row, which
        // puts it at 0, 40.
        const Point well{index % columns - 2.0, index < columns ? -0.5 : 0.5};
        frame.add(thing).at(well * spacing).width(size).height(size);
    }
    return frame;
}

Art dot(const Hue& hue) {
    return drawing("props/dot", hue);
}

TextFormat whiteText(double size, const Hue& hue) {
    return {size, white, Align::centre, size * 0.06, outlineOf(hue)};
}

TextFormat colouredText(double size, const Hue& hue) {
    return {size, hue.deep, Align::centre, size * 0.025, hue.dark};
}

TextFormat inkText(double size) {
    return {size, ink};
}

}  // namespace vombu::art
