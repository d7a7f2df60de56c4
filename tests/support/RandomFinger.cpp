/*
 * Plays by seeded chance, one small action for each call of step(). A call carries on a drag that
 * is under way, waits out a pause, or else picks a listening clip and taps it or begins to drag
 * it. The drag lives in stroke between calls, and restsUntil holds the frame before which no new
 * touch begins.
 */
#include "support/RandomFinger.hpp"

#include <utility>

namespace vombu::test {
namespace {

constexpr double shareOfDrags = 0.5;
constexpr int dragFrames = 4;
constexpr int longestPause = 24;  // frames

bool belongsToHome(const Clip& clip) {
    return clip && (clip.symbolName() == "btnHome" || belongsToHome(clip.parent()));
}

// Places to drop things are named, though they may be hidden.
void collectNamed(const Clip& clip, const Rect& screen, std::vector<Point>& middles) {
    for (const Clip& child : clip.children()) {
        if (belongsToHome(child)) continue;
        if (!child.name().starts_with("instance")) {
            if (const Point middle = child.stageBox().centre(); screen.contains(middle)) {
                middles.push_back(middle);
            }
        }
        // A hidden child's own middle counts, but not the middles of what it holds.
        if (child.visible()) collectNamed(child, screen, middles);
    }
}

}  // namespace

bool RandomFinger::step() {
    Stage& stage = child.stage();
    if (stroke) {
        // Dividing the way left by the frames left gives equal steps: from 0 to 100 in four frames
        // goes 25, 50, 75, 100.
        stroke->from = stroke->from + (stroke->to - stroke->from) * (1.0 / stroke->framesLeft);
        child.move(stroke->from);
        if (--stroke->framesLeft == 0) child.release(std::exchange(stroke, std::nullopt)->to);
        return true;
    }
    if (stage.frame() < restsUntil) return false;
    const bool touched = touchSomething();
    // Two random factors favour short pauses: 0.5 and 0.5 give 24 * 0.25 = 6 frames.
    restsUntil = stage.frame() + longestPause * random.next() * random.next();
    return touched;
}

bool RandomFinger::touchSomething() {
    std::vector<Clip> listening = child.listening();
    const auto [width, height] = child.stage().size();
    const Rect screen{0, 0, width, height};
    std::erase_if(listening, belongsToHome);
    std::erase_if(listening, [&](const Clip& clip) { return !clip.stageBox().overlaps(screen); });
    if (listening.empty()) return false;
    const auto point = child.reach(anyOf(listening, random));
    // Something of Home may lie in front of the chosen clip at this point, so what would be hit is
    // checked too.
    if (!point || belongsToHome(child.stage().targetAt(*point))) return false;
    if (random.next() >= shareOfDrags) {
        child.tapAt(*point);
    } else {
        stroke = {*point, somewhereToDrop(), dragFrames};
        child.press(*point);
    }
    return true;
}

Point RandomFinger::somewhereToDrop() {
    const auto [width, height] = child.stage().size();
    std::vector<Point> places{{random.between(0, width), random.between(0, height)}};
    collectNamed(child.stage().root(), {0, 0, width, height}, places);
    return anyOf(places, random);
}

}  // namespace vombu::test
