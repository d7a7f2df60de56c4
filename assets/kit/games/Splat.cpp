#include "kit/games/Splat.hpp"

#include "kit/Effects.hpp"

namespace vombu::art::splat {
namespace {

constexpr int markCount = 50;
// The game makes a mark 0.3 of the screen high.
const Rect markBox = Rect::centred(0.3 * screenHeight, 0.3 * screenHeight);

// Back and forth, less each time, as a jelly does; the shape stays true to within a few hundredths.
Art wobbling(const Art& face) {
    constexpr int frames = 28;
    const Art wobble(frames);
    wobble.add(face)
        .scaleX({{1, 1}, {8, 1.05}, {15, 0.97}, {22, 1.02}, {frames + 1, 1}})
        .scaleY({{1, 1}, {8, 0.95}, {15, 1.03}, {22, 0.98}, {frames + 1, 1}});
    return wobble;
}

// It bursts out from the finger, overshoots, and settles; its drops fly off and land.
Art mark() {
    constexpr int frames = 12;
    const Art burst = Art(frames).startsStopped().restsAtEnd().box(markBox);
    burst.add(drawing("games/splat/splat#drops"))
        .height(markBox.height)
        .scale({{1, 0.3}, {7, 1.04, Ease::quadOut}, {frames, 1}});
    burst.add(drawing("games/splat/splat"))
        .height(markBox.height * 0.9)
        .scaleX({{1, 0.25}, {4, 1.12, Ease::quadOut}, {8, 0.96}, {frames, 1}})
        .scaleY({{1, 0.25}, {4, 1.08, Ease::quadOut}, {8, 0.98}, {frames, 1}});
    return burst;
}

}  // namespace

Art jelly(const Art& face, const Rect& box) {
    const Art falling = Art().box(box);
    falling.add(drawing("games/splat/trail")).at(0, -box.height * 0.3).decoration();
    falling.add(wobbling(face));
    return falling;
}

void addMarks(const Art& root) {
    const Art one = mark();
    for (int number = 1; number <= markCount; ++number) {
        root.add("anima" + std::to_string(number), one).decoration();
    }
}

Art victory(const std::vector<Species>& crowd) {
    constexpr int frames = 80;
    const Art show = Art(frames).startsStopped().box(backdropBox);
    // From the second frame, so that they start afresh each time the show is played.
    show.add(confetti(frames - 1)).from(2);
    show.add(cheeringCrowd(frames - 1, crowd, 860)).from(2);
    return show;
}

}  // namespace vombu::art::splat
