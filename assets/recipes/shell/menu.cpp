#include "bake/studio/Studio.hpp"

// The menu's page: its header, and a background and a logo for each band. See docs/menu.md.
// Nothing here moves, so that a menu at rest draws nothing.
namespace vombu::art::recipes {
namespace {

// The menu sizes all this by the screen's width, which is this many units here.
constexpr double pageWidth = 1200;
constexpr double headerHeight = 172;
// Where a band's picture gives way to plain ground.
constexpr double sceneBottom = 330;
constexpr double rowPitch = 243;  // give or take 6, by the screen's shape
// How far a finger can pull the page past an end of the squarest screen, and then some.
constexpr double overscroll = 900;

struct Band {
    std::string scenery;  // in drawings/shell/bands
    Colour ground;
    int rows;  // as planned
    std::string logo;
    std::string emblem;
    std::string title;
    int signWidth;
    Hue hue;
};

const Band bands[] = {
    {"meadow", {0x8fd866}, 3, "numbersense", "numbers", "Number Sense", 396, purple},
    {"reef", {0xf5dc9e}, 2, "counting", "counting", "Counting", 322, orange},
    {"space", {0x3b2d86}, 3, "shapes", "shapes", "Shapes", 296, teal},
    {"candy", {0xffc4e1}, 1, "colors", "colors", "Colors", 284, pink},
    {"farm", {0xf7d36b}, 2, "sorting", "sorting", "Sorting", 298, red},
    {"snow", {0xdcecfd}, 2, "comparing", "comparing", "Comparing", 350, blue},
    {"jungle", {0x4dbb7c}, 2, "patterns", "patterns", "Patterns", 314, orange},
    {"castle", {0x6b52b8}, 1, "rhymes", "rhymes", "Rhymes", 306, pink},
};

// A little wider than the page, so that no rounding bares an edge.
Art fullWidth(double top, double height, Colour colour) {
    return rectangle({-pageWidth / 2 - 4, top, pageWidth + 8, height}, colour);
}

Art clipOf(std::string name, const Art& child) {
    const Art clip;
    clip.add(std::move(name), child);
    return clip;
}

Art header() {
    constexpr double width = 1.2 * pageWidth;
    const Art sky;
    sky.add(fullWidth(-overscroll, overscroll + 2, {0x55b9ff}));
    // Seen only when the page is pulled past its top.
    for (const Point spot : {Point{-420, -70}, {-90, -220}, {230, -50}, {470, -250}}) {
        sky.add(drawing("scenery/cloud", {{"shade", "#cfebff"}})).at(spot).scaled(0.7);
    }
    sky.add(drawing("scenery/hot-air-balloon", red)).at(-120, -30);
    sky.add(drawing("shell/header"));
    sky.add(drawing("shell/wordmark")).at(0, 116).width(610);
    return sky.box({-width / 2, 0, width, headerHeight});
}

Art part(const Band& band, const std::string& id) {
    return drawing("shell/bands/" + band.scenery + "#" + id);
}

Art groundCover(const Band& band) {
    constexpr Point spots[] = {{-430, 40}, {-220, 150}, {-190, 10}, {-20, 130}, {30, 0}};
    const Art row;
    for (const Point spot : spots) row.add(part(band, "patch")).at(spot);
    return row;
}

// Something in each margin, and a nook that shows where the row is not full.
Art lowerRow(const Band& band, int row) {
    const double margin = row % 2 == 1 ? 556 : -556;
    const Art scenery = groundCover(band);
    scenery.add(part(band, "left")).at(-margin, 0);
    scenery.add(part(band, "right")).at(margin, 0);
    scenery.add(part(band, "nook")).at(315, 0);
    return scenery;
}

// The next band covers whatever this one does not need.
Art background(const Band& band) {
    const Art place;
    place.add(fullWidth(sceneBottom, (band.rows - 1) * rowPitch + overscroll, band.ground));
    place.add(part(band, "scene"));
    double end = sceneBottom;
    for (int row = 1; row < band.rows; ++row, end += rowPitch) {
        place.add(lowerRow(band, row)).at(0, end);
    }
    // Seen only when the page is pulled past its end.
    place.add(groundCover(band)).at(-60, end);
    place.add(groundCover(band)).at(100, end + 30).mirrored();
    return place.box({-pageWidth / 2, 0, pageWidth, sceneBottom});
}

Art logo(const Band& band) {
    return drawing("shell/sign", band.hue,
                   {{"emblem", band.emblem},
                    {"title", band.title},
                    {"width", std::to_string(band.signWidth)}});
}

}  // namespace

void menu(Studio& studio) {
    studio.clip("allswfs/games/prek", clipOf("button", header()));
    for (int number = 1; const Band& band : bands) {
        studio.clip("allswfs/games/bg" + std::to_string(number++), clipOf("bg", background(band)));
        studio.clip("allswfs/games/logo" + band.logo, clipOf("button", logo(band)));
    }
}

}  // namespace vombu::art::recipes
