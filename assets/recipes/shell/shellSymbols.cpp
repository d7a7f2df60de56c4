#include "bake/studio/Studio.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"

namespace vombu::art::recipes {
namespace {

Art cloud() {
    return drawing("scenery/cloud", {{"shade", "#cfebff"}});
}

// Two small pictures: it has to be up before a backdrop could be decoded.
Art cloudySky() {
    struct Puff {
        Point place;
        double size;
    };
    constexpr Puff highClouds[] = {
        {{-590, -150}, 0.7}, {{-330, -236}, 0.5}, {{350, -226}, 0.55}, {{620, -90}, 0.7}};
    constexpr double bankPitch = 190;
    const Art sky;
    sky.add(drawing("shell/sky")).sharpness(0.25);
    for (const auto& [place, size] : highClouds) sky.add(cloud()).at(place).scaled(size);
    for (int step = -4; step <= 4; ++step) {
        sky.add(cloud()).at(step * bankPitch, step % 2 == 0 ? 322 : 344).scaled(1.5);
    }
    return sky;
}

// A wave runs through the letters of the app's name, and Vombu hops on a cloud below.
Art splashScreen() {
    constexpr int letters = 9;
    constexpr int hopFrames = 18;
    const Art wobmain(45);
    for (int letter = 1; letter <= letters; ++letter) {
        const int start = 2 * letter;
        wobmain.add(drawing("shell/wordmark#letter" + std::to_string(letter)))
            .with(hop(start, start + hopFrames, 30));
    }
    const Parameters glad{{"mouth", "laugh"}, {"left", "125"}, {"right", "125"}};
    wobmain.add(drawing("monsters/vombu", purple, glad))
        .at(0, 400)
        .scaled(1.55)
        .with(hop(20, 42, 40));

    const Art splash = cloudySky();
    splash.add("wobmain", wobmain).at(0, -74).scaled(0.84);
    return splash.box(backdropBox);
}

Art loadingCover() {
    const Art beads(30);
    for (int bead = 0; const Hue& hue : {red, yellow, green}) {
        const int start = 1 + 4 * bead;
        beads.add(dot(hue)).at(64 * (bead++ - 1), 0).height(46).with(hop(start, start + 18, 30));
    }
    const Art cover = cloudySky();
    cover.add(beads);
    return cover.box(backdropBox);
}

Art swipeHint() {
    constexpr double height = 0.12 * screenHeight;  // as the menu shows it
    constexpr double handSize = 0.62;
    constexpr double towardsEdge = 24;  // so that it hides less of a thumbnail
    const Art swipe;
    swipe.add(drawing("shell/swipe"));
    swipe.add(draggingHand({0, 66 / handSize}, {0, -50 / handSize})).scaled(handSize);

    // The menu turns it a quarter and mirrors it. Doing the same here stands it upright again.
    const Art hint;
    hint.add(swipe).at(0, towardsEdge).turned(90).scaled(1, -1).decoration();
    return hint.box(Rect::centred(200, height));
}

// Its origin is its top right corner. A press counts well beyond its small box.
Art downloadAllButton() {
    constexpr double height = 0.08 * screenHeight;  // as the menu shows it
    constexpr double reach = 0.12 * screenHeight;
    constexpr Rect box{-2 * height, 0, 2 * height, height};
    const Art button;
    button.add(hitArea({box.x - 8, -8, box.width + 16, reach}));
    button.add(pillButton(Icon::download, "All", 200)).at(box.centre()).height(height);
    return button.box(box);
}

// Nothing, which the menu puts below its last row so that the page ends a little lower.
Art spacer() {
    constexpr double side = 0.01 * screenHeight;  // as the menu shows it
    return Art().box({0, 0, side, side});
}

}  // namespace

void shellSymbols(Studio& studio) {
    studio.librarySymbol("splashScreen", splashScreen());
    studio.librarySymbol("loadingCover", loadingCover());
    studio.librarySymbol("main_indicator", swipeHint());
    studio.librarySymbol("extraspace", spacer());
    studio.librarySymbol("downloadAllNew", downloadAllButton());
    studio.librarySymbol("appIcon", drawing("shell/icon"));
}

}  // namespace vombu::art::recipes
