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
Art covering(Wipe kind, int frames, int covered, int opening) {
    const bool closes = covered > 1, opens = opening < frames;
    const int first = closes ? 2 : 1, last = opens ? frames - 1 : frames;
    const auto slide = [&](double away) {
        Keyframes keys{{covered, 0, Ease::quadOut}, {opening, 0}};
        if (closes) keys.insert(keys.begin(), {1, away});
        if (opens) keys.push_back({frames, away, Ease::quadIn});
        return keys;
    };

    const auto [sheets, emblem] = coverOf(kind);
    const Art art(frames);
    for (const auto& [sheet, away] : sheets) {
        art.add(sheet).during(first, last).x(slide(away.x)).y(slide(away.y)).decoration();
    }
    const int appears = covered - (covered - 1) / 3, leaves = opening + (frames - opening) / 3;
    const Child shown = art.add(emblem).height(230).during(appears, leaves).decoration();
    const int popFrames = std::min(10, (leaves - appears) / (closes && opens ? 2 : 1));
    if (closes) shown.with(popIn(appears, appears + popFrames));
    if (opens) shown.with(popOut(leaves - popFrames, leaves));
    if (closes && opens) shown.with(floating(appears, leaves, 10));
    return art.box(backdropBox).restsAtEnd();
}

}  // namespace

Art wipe(Wipe kind, int frames) {
    const int moveFrames = std::min(frames * 2 / 5, 22);
    return covering(kind, frames, moveFrames, frames - moveFrames);
}

Art wipeCover(Wipe kind, int frames) {
    // Shut a frame early, for games that act on the last frame but one.
    return covering(kind, frames, frames - 1, frames);
}

Art wipeUncover(Wipe kind, int frames) {
    return covering(kind, frames, 1, 1);
}

}  // namespace vombu::art
