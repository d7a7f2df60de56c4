#include "bake/studio/Studio.hpp"
#include "kit/Places.hpp"
#include "kit/games/BeltScene.hpp"

namespace vombu::art::recipes {
namespace {

// The colours in the order of their words.
const std::vector<Hue> colours{green, purple, pink, orange, red, yellow, blue, brown};

// A full tin, 160 high on the middle of its foot.
constexpr Rect tinBox{-75, -160, 150, 160};

Art tin(const Hue& hue) {
    return drawing("games/factory/paint-pot", hue);
}

// A thing on the belt: a tin of each colour, one a frame, labelled with the colour's name.
Art paintTin() {
    const Art item = Art(static_cast<int>(colours.size())).startsStopped().box(tinBox);
    for (int frame = 1; const Hue& hue : colours) {
        item.label(std::string(hue.name), frame);
        item.add(tin(hue)).on(frame++);
    }
    return item;
}

Art plate(const Hue& hue) {
    return drawing("games/factory/plate", hue);
}

}  // namespace

// A paint works' belt brings two tins of paint at a time, for the boxes of their colours.
void PreK_ColorFactory(Studio& studio) {
    std::vector<std::string> words;
    std::vector<std::pair<std::string, Art>> plates;
    for (const Hue& hue : colours) {
        words.emplace_back(hue.name);
        plates.emplace_back(hue.name, plate(hue));
    }
    belt::Theme theme{.name = "PreK_ColorFactory",
                      .title = "Color Factory",
                      .backdrop = places::paintFactory(),
                      .frame = teal,
                      .monster = Species::ollie,
                      .monsterHue = teal,
                      .big = paintTin(),
                      .small = paintTin(),
                      .loop = 1,
                      .words = words,
                      .plates = plates,
                      .handTakesPointer = true};
    theme.portrait = belt::portrait(theme, places::still("paint-factory"), tin(red), tin(blue),
                                    "RED", plate(red));
    belt::game(studio, theme);
}

}  // namespace vombu::art::recipes
