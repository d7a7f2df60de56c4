#include "kit/Wipes.hpp"

#include <algorithm>

#include "kit/Motions.hpp"
#include "kit/Props.hpp"
#include "kit/Shapes.hpp"

namespace vombu::art {
namespace {

// Only ever slid, since a picture this big is too costly to turn or fade.
struct Sheet {
    Art art;
    Point away;  // where it is out of sight
};

struct Cover {
    std::vector<Sheet> sheets;
    Art emblem;  // something to look at while the scene is hidden
};

std::vector<Sheet> fromBothSides(const std::string& name, double distance) {
    return {{drawing(name, {{"side", "1"}}), {-distance, 0}},
            {drawing(name, {{"side", "-1"}}), {distance, 0}}};
}

Art fishInBubble() {
    const Art emblem;
    emblem.add(bubble()).height(220);
    emblem.add(drawing("noto/tropical-fish")).height(140);
    return emblem;
}

Cover coverOf(Wipe kind) {
    switch (kind) {
        case Wipe::clouds:
            return {fromBothSides("effects/cloud-bank", 1020), drawing("effects/sun")};
        case Wipe::leaves:
            return {fromBothSides("effects/leaf-bank", 1020), drawing("noto/butterfly")};
        case Wipe::bubbles: return {{{drawing("effects/foam"), {0, 820}}}, fishInBubble()};
        case Wipe::curtain: break;
    }
    std::vector<Sheet> sheets = fromBothSides("effects/curtain", 870);
    sheets.push_back({drawing("effects/valance"), {0, -140}});
    return {sheets, smilingShape(Shape::star, yellow)};
}

// The screen is hidden from frame `covered` to frame `opening`. Where one of them is at an end of
// the timeline, that move is left out.
struct Timing {
    int frames, covered, opening;

    bool closes() const { return covered > 1; }
    bool opens() const { return opening < frames; }
};

// Slid in from out of sight, and back.
void addSheets(const Art& art, const std::vector<Sheet>& sheets, const Timing& timing) {
    const int first = timing.closes() ? 2 : 1;
    const int last = timing.opens() ? timing.frames - 1 : timing.frames;
    const auto slide = [&](double away) {
        Keyframes keys{{timing.covered, 0, Ease::quadOut}, {timing.opening, 0}};
        if (timing.closes()) keys.insert(keys.begin(), {1, away});
        if (timing.opens()) keys.push_back({timing.frames, away, Ease::quadIn});
        return keys;
    };
    for (const auto& [sheet, away] : sheets) {
        art.add(sheet).during(first, last).x(slide(away.x)).y(slide(away.y)).decoration();
    }
}

// Pops up two thirds of the way through the closing, floats while the screen is hidden, and pops
// away a third of the way through the opening.
void addEmblem(const Art& art, const Art& emblem, const Timing& timing) {
    constexpr double height = 230;
    constexpr int longestPop = 10;
    const bool both = timing.closes() && timing.opens();
    const int appears = timing.covered - (timing.covered - 1) / 3;
    const int leaves = timing.opening + (timing.frames - timing.opening) / 3;
    const Child shown = art.add(emblem).height(height).during(appears, leaves).decoration();
    const int popFrames = std::min(longestPop, (leaves - appears) / (both ? 2 : 1));
    if (timing.closes()) shown.with(popIn(appears, appears + popFrames));
    if (timing.opens()) shown.with(popOut(leaves - popFrames, leaves));
    if (both) shown.with(floating(appears, leaves, 10));
}

Art covering(Wipe kind, const Timing& timing) {
    const auto [sheets, emblem] = coverOf(kind);
    const Art art(timing.frames);
    addSheets(art, sheets, timing);
    addEmblem(art, emblem, timing);
    return art.box(backdropBox).restsAtEnd();
}

}  // namespace

Art wipe(Wipe kind, int frames) {
    constexpr int longestMove = 22;
    const int moveFrames = std::min(frames * 2 / 5, longestMove);
    return covering(kind, {frames, moveFrames, frames - moveFrames});
}

Art wipeCover(Wipe kind, int frames) {
    // Shut a frame early, for games that act on the last frame but one.
    return covering(kind, {frames, frames - 1, frames});
}

Art wipeUncover(Wipe kind, int frames) {
    return covering(kind, {frames, 1, 1});
}

}  // namespace vombu::art
