#include "kit/games/Walk.hpp"

#include <stdexcept>

#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Scenery.hpp"

namespace vombu::art::walk {
namespace {

// Something small in a tile or in the far view that stirs on a loop of its own, well clear of the
// joins.
struct Stirring {
    std::string part;
    int frames;
    Motion (*cycle)(int, int, double);
    double amount;
};

struct Walk {
    // Frames for the far view to drift one width: slow against the tiles, so that it looks far.
    int farLoop;
    std::vector<Stirring> farStirrings;
    std::array<std::vector<Stirring>, 3> stirrings;
    std::array<std::vector<std::pair<Hue, Point>>, 3> butterflies;
};

Walk walk(const std::string& name) {
    if (name == "spring-wood") {
        return {.farLoop = 75 * 30,
                .farStirrings = {{"sails", 600, spin, 1}},
                .stirrings = {{{{"bells", 150, sway, 3}},
                               {{"duck", 120, floating, 3}},
                               {{"fox", 240, sway, 5}}}},
                .butterflies = {{{{yellow, {600, 400}}}, {}, {{yellow, {1000, 420}}}}}};
    }
    if (name == "orchard") {
        return {.farLoop = 80 * 30,
                .farStirrings = {{"sails", 600, spin, 1}},
                .stirrings = {{{{"poppies", 160, sway, 4}, {"hive-bees", 90, floating, 4}},
                               {{"duck", 130, floating, 3}},
                               {{"scarecrow", 270, sway, 2}, {"sunflowers", 200, sway, 3}}}},
                .butterflies = {{{{orange, {700, 430}}}, {{pink, {1180, 410}}}, {}}}};
    }
    if (name == "seaside") {
        return {
            .farLoop = 90 * 30,
            .farStirrings = {{"wheel", 600, spin, 1}},
            .stirrings = {
                {{{"gull", 110, floating, 8}}, {{"kite", 150, sway, 3}}, {{"flag", 40, sway, 6}}}}};
    }
    if (name == "christmas-eve") {
        // The stars twinkle out of step, and none faster than once in three seconds.
        return {.farLoop = 90 * 30,
                .farStirrings = {{"smoke", 150, drifting, -26},
                                 {"star1", 96, pulse, 0.3},
                                 {"star2", 124, pulse, 0.35},
                                 {"star3", 110, pulse, 0.3}},
                .stirrings = {{{{"scarf", 180, sway, 6}, {"flame", 54, pulse, 0.1}},
                               {{"robin", 48, floating, 3}, {"snowfall", 120, drifting, 46}},
                               {{"smoke", 160, drifting, -30}, {"flame", 60, pulse, 0.1}}}}};
    }
    throw std::invalid_argument("there is no walk called " + name);
}

// Landscapes are soft and pale behind what is played with, and fill the screen several times over,
// so they are baked a little less sharp than the rest.
constexpr double landscapeSharpness = 0.75;

// Its still picture, and the parts that stir on loops of their own above it.
Art stirred(const std::string& file, const std::vector<Stirring>& stirrings) {
    const Art made;
    made.add(drawing(file + "#picture")).sharpness(landscapeSharpness).decoration();
    for (const Stirring& stirring : stirrings) {
        made.add(looping(drawing(file + "#" + stirring.part), stirring.frames, stirring.cycle,
                         stirring.amount))
            .decoration();
    }
    return made;
}

}  // namespace

Scenery scenery(const std::string& name) {
    const Walk found = walk(name);
    const std::string stem = "walks/" + name;

    // One copy of the far view, with its top-left corner at the origin.
    const Art view = stirred(stem + "-far", found.farStirrings);
    const Art far(found.farLoop);
    for (const double left : {backdropBox.x, backdropBox.right()}) {
        far.add(view)
            .at(left, backdropBox.y)
            .x({{1, 0}, {found.farLoop + 1, -backdropBox.width, Ease::linear}})
            .decoration();
    }

    const auto tile = [&](std::size_t index) {
        const std::string file = stem + "-" + std::to_string(index + 1);
        const Art made = stirred(file, found.stirrings[index]);
        for (const auto& [hue, where] : found.butterflies[index]) {
            made.add(places::butterfly(hue, 330)).at(where).scaled(0.6).decoration();
        }
        return made.box(tileBox);
    };
    return {.far = far.box(backdropBox), .tiles = {tile(0), tile(1), tile(2)}};
}

void addScenery(const Art& clip, const Scenery& scenery) {
    clip.add("far", scenery.far);
    for (int index = 0; const Art& tile : scenery.tiles) {
        clip.add("bg" + std::to_string(++index), tile);
    }
}

Art number(int value) {
    constexpr double height = 0.14 * screenHeight, growth = 1.7;
    const Art shown = Art().box(Rect::centred(height, height));
    shown.add(numeral(value, orange)).height(height).sharpness(growth);
    return shown;
}

void addNumbers(const Art& clip) {
    constexpr Point outOfSight{-4000, 0};
    for (int value = 1; value <= 10; ++value) {
        clip.add("no" + std::to_string(value), number(value)).at(outOfSight).decoration();
    }
}

Art finale() {
    constexpr int frames = 120;
    const Art show = Art(frames + 1).startsStopped().restsAtEnd().box(backdropBox);
    show.add(confetti(frames)).from(2);
    return show;
}

}  // namespace vombu::art::walk
