/*
 * Drives a game frame by frame with random taps and drags until it is torn down or the stage
 * reaches the given frame. Each frame takes one step() and then one tick, so a touch is made
 * before the game moves on. A drag under way takes up every step until its release; otherwise a
 * new touch is tried once the pause is over.
 */
#include "support/RandomPlayer.hpp"

#include <utility>

namespace vombu::test {
namespace {

constexpr double shareOfDrags = 0.5;
constexpr int dragFrames = 4;
constexpr int longestPause = 24;  // frames

// Places to drop things are named, though they may be hidden.
void collectNamed(const Clip& clip, const Rect& screen, std::vector<Point>& middles) {
    for (const Clip& child : clip.children()) {
        if (!child.name().starts_with("instance")) {
            if (const Point middle = child.stageBox().centre(); screen.contains(middle))
                middles.push_back(middle);
        }
        if (child.visible()) collectNamed(child, screen, middles);
    }
}

}  // namespace

void RandomPlayer::playUntil(long frame) {
    while (!game.tornDown() && game.screen.stage().frame() < frame) {
        step();
        game.screen.tick();
    }
}

void RandomPlayer::step() {
    Stage& stage = game.screen.stage();
    if (stroke) {
        stroke->from = stroke->from + (stroke->to - stroke->from) * (1.0 / stroke->framesLeft);
        stage.move(stroke->from);
        // The exchange empties stroke and still hands over its end, so the next step() is free to
        // touch again.
        if (--stroke->framesLeft == 0) stage.release(std::exchange(stroke, std::nullopt)->to);
    } else if (stage.frame() >= restsUntil) {
        touchSomething();
        restsUntil = stage.frame() + longestPause * random.next() * random.next();
    }
}

void RandomPlayer::touchSomething() {
    std::vector<Clip> listening = game.child.listening();
    std::erase(listening, game.home);
    if (listening.empty()) return;
    const auto point = game.child.reach(anyOf(listening));
    if (!point || game.home.contains(game.screen.stage().targetAt(*point))) return;
    if (random.next() >= shareOfDrags) return game.child.tapAt(*point);
    stroke = {*point, somewhereToDrop(), dragFrames};
    game.screen.stage().press(*point);
}

Point RandomPlayer::somewhereToDrop() {
    const auto [width, height] = game.screen.stage().size();
    // The random point comes first so that the list is never empty when anyOf picks from it; with
    // three named places it is one of four.
    std::vector<Point> places{{random.between(0, width), random.between(0, height)}};
    collectNamed(game.root, {0, 0, width, height}, places);
    return anyOf(places);
}

}  // namespace vombu::test
