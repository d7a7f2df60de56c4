#include "bake/studio/Studio.hpp"
#include "kit/Motions.hpp"

namespace vombu::art::recipes {
namespace {

constexpr Colour sky{0x55b9ff};

// Plain colour and a few small pictures, because it is the first thing to be decoded.
Art splashScreen() {
    constexpr int letters = 9;
    constexpr int hopFrames = 18;
    const Art wobmain(45);
    for (int letter = 1; letter <= letters; ++letter) {
        const int start = 2 * letter + 2;
        wobmain.add(drawing("shell/wordmark#letter" + std::to_string(letter)))
            .with(hop(start, start + hopFrames, 44));
    }
    const Art splash;
    splash.add(rectangle(backdropBox, sky));
    splash.add("wobmain", wobmain).at(0, 40).scaled(0.84);
    return splash.box(backdropBox);
}

Art loadingCover() {
    const Art cover;
    cover.add(rectangle(backdropBox, sky));
    return cover.box(backdropBox);
}

Art swipeHint() {
    const Art swipe(54);
    swipe.add(drawing("shell/swipe"));

    // The menu turns it a quarter and mirrors it. Doing the same here stands it upright again.
    const Art hint;
    hint.add(swipe).turned(90).scaled(1, -1).decoration();
    return hint.box(Rect::centred(200, 0.12 * screenHeight));
}

Art downloadAllButton() {
    const Art button;
    button.add(hitArea({-108, -8, 116, 76}));
    button.add(drawing("shell/buttons#downloadAll"));
    return button.box({-100, 0, 100, 0.08 * screenHeight});
}

}  // namespace

void shellSymbols(Studio& studio) {
    studio.librarySymbol("splashScreen", splashScreen());
    studio.librarySymbol("loadingCover", loadingCover());
    studio.librarySymbol("main_indicator", swipeHint());
    studio.librarySymbol("extraspace", Art().box({0, 0, 0.01 * screenHeight, 0.01 * screenHeight}));
    studio.librarySymbol("downloadAllNew", downloadAllButton());
    studio.librarySymbol("appIcon", drawing("shell/icon"));
}

}  // namespace vombu::art::recipes
