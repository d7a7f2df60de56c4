/*
 * Assembles the scenes of rhymes and the figures in them that answer taps. A Page keeps a fixed
 * backdrop and a story timeline as long as its cues; figures and decorations are added to the
 * story, and `finished` then lays it over the backdrop and any extras. Tappable figures are
 * timelines of their own that rest on frame 1 and carry a sound label on frame 2, made by
 * `tapTimeline` and `soundLabel`.
 */
#include "kit/Storybook.hpp"

#include <algorithm>

#include "bake/support/BakeError.hpp"
#include "kit/Effects.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "rhymes/SoundFolders.hpp"

namespace vombu::art::storybook {
namespace {

constexpr int answerFrames = 24;
constexpr double wobbleDegrees = 16;
constexpr double smallestTarget = 72;

// "animals/Moo" is "PS_2_Moo".
std::string soundLabel(const std::string& sound) {
    const std::size_t slash = sound.find('/');
    const auto& folders = rhymes::soundFolderName;
    const auto* folder = std::ranges::find(folders, sound.substr(0, slash));
    if (folder == std::end(folders)) throw bake::BakeError(sound, "no label can name its folder");
    return "PS_" + std::to_string(folder - folders + 1) + "_" + sound.substr(slash + 1);
}

// Squashing is returned after the switch, so that every path gives a motion.
Motion motionOf(Answer::Move move) {
    switch (move) {
        case Answer::hops: return hop(1, answerFrames, 44);
        case Answer::wobbles: return wobble(1, answerFrames, wobbleDegrees);
        case Answer::squashes: break;
    }
    return squashAndStretch(1, answerFrames, 0.16);
}

// At rest on its first frame, and sounding on its second, where it has this label.
Art tapTimeline(int frames, const std::string& label) {
    return Art(frames).label("stop", 1).label(label, 2).startsStopped();
}

// A square that takes the taps, with its origin in the middle of its foot.
Art standingTarget(double side) {
    return hitArea({-side / 2, -side, side, side});
}

}  // namespace

Page::Page(const std::string& name, const Cues& cues)
    : file("rhymes/" + name), story(cues.frames()) {
    whole.box(pageBox).add("backdrop_DISABLE", part("picture"));
}

// Call this once, after everything else is added: the story goes in here, above the extras, and a
// second call would add it again.
Art Page::finished() const {
    whole.add("story_INNER", story.restsAtEnd());
    return whole;
}

Child Page::figure(const std::string& name, const Art& look, const Answer& answer) const {
    return story.add(name + "_TAP", answering(look, answer));
}

Child Page::animal(const std::string& name, double height, Point at,
                   const std::string& sound) const {
    // Added before the figure, so that it lies beneath it.
    shadow(at, height);
    // Each breathes at a pace of its own.
    const int breath = 50 + static_cast<int>(height) % 23;
    return figure(name, looping(standing(name, height), breath, breathe, 0.025), {sound}).at(at);
}

Child Page::shadow(Point at, double width) const {
    constexpr double drawnWidth = 100;
    return add(prop("shadow-spot")).at(at).scaled(width / drawnWidth);
}

// From 100 to 140 it pops in until 108 and out from 132; a span under 16 frames would make the two
// overlap.
Child Page::show(const Art& decoration, int first, int last) const {
    constexpr int popFrames = 8;
    return add(decoration)
        .during(first, last)
        .with(popIn(first, first + popFrames) + popOut(last - popFrames, last));
}

// The looks must come in rising order of frame, since each ends one frame before the next begins:
// looks at 1 and 40 in 100 frames show on 1 to 39 and 40 to 100. Nothing shows before the first
// look's frame.
Art inTurn(const Cues& cues, const std::vector<std::pair<int, Art>>& looks) {
    const Art timeline(cues.frames());
    for (auto look = looks.begin(); look != looks.end(); ++look) {
        const int last = look + 1 == looks.end() ? cues.frames() : look[1].first - 1;
        timeline.add(look->second).during(look->first, last);
    }
    return timeline.restsAtEnd();
}

// Adds the motions together; with no frames, the result is an empty Motion.
Motion onEach(const std::vector<int>& frames, const std::function<Motion(int)>& motion) {
    Motion all;
    for (const int frame : frames) all = all + motion(frame);
    return all;
}

Art standing(const std::string& name, double height) {
    // Keeps small figures easy to hit: a height of 60 would give 42 and gets 72, while 200 gives
    // 140.
    const double side = std::max(smallestTarget, 0.7 * height);
    const Art figure;
    figure.add(standingTarget(side));
    figure.add(drawing("noto/" + name)).height(height).at(0, -0.46 * height);
    return figure;
}

Art prop(const std::string& id, const Hue& hue) {
    return drawing("rhymes/props#" + id, hue);
}

Art whale(double height) {
    constexpr int frames = 64;
    const Art swimmer(frames);
    // Sits lower than its origin, by 12 for a height of 100, so that the foam added after it
    // covers its foot.
    swimmer.add(standing("spouting-whale", height))
        .at(0, 0.12 * height)
        .with(floating(1, frames + 1, 3) + sway(1, frames + 1, 3));
    swimmer.add(prop("foam")).scaled(height / 135).at(0, -3);
    return swimmer;
}

Art birdie(const Hue& hue, bool flying) {
    const int frames = flying ? 8 : 50;
    const Art bird(frames);
    bird.add(standingTarget(smallestTarget));
    bird.add(prop("birdie", hue));
    bird.add(prop("wing", hue)).turned(flying ? -30 : 0).with(sway(1, frames + 1, flying ? 45 : 6));
    return bird;
}

void addTwinkles(const Page& page, const std::vector<Point>& places) {
    constexpr double size = 0.55;
    for (int pace = 40; const Point place : places) {
        // The pace grows before it is used, so the first twinkle takes 47 frames and the next 54.
        page.add(twinkle(pace += 7)).at(place).scaled(size);
    }
}

Art badge(int number, const Hue& hue) {
    const Art counter;
    counter.add(dot(hue)).height(56);
    counter.add(whiteNumeral(number, hue)).height(40);
    return counter;
}

Art lyricsStrip(const std::string& cloth) {
    const Art strip;
    strip.add(drawing("rhymes/strip", {{"cloth", cloth}})).decoration();
    return strip.box(pageBox);
}

// The look stays on the timeline throughout, so that it keeps its place in the story.
Art answering(const Art& look, const Answer& answer) {
    const Art figure = tapTimeline(answer.instead ? answer.instead->frames() + 1 : answerFrames,
                                   soundLabel(answer.sound));
    if (answer.instead) {
        figure.add(look).alpha({{1, 1}, {2, 0}});
        figure.add(*answer.instead).from(2);
    } else {
        figure.add(look).with(motionOf(answer.move));
    }
    return figure;
}

// Holds two wobbles, on 1 to 24 and on 24 to 48. The tick labels are put on 24, past the sound
// label on 2, so a jump there plays the second wobble without passing the sound.
Art ringing(const Art& look, const std::string& sound, const Cues& cues,
            const std::vector<int>& frames) {
    const Art figure = tapTimeline(2 * answerFrames, soundLabel(sound));
    figure.add(look).with(motionOf(Answer::wobbles) +
                          wobble(answerFrames, figure.frames(), wobbleDegrees));
    for (const int frame : frames) figure.label(cues.tickLabel(frame), answerFrames);
    return figure;
}

// One timeline in two stretches: the rays sway on 1 to 60 for idling, then spin on 61 to 84 while
// the disc squashes. The labels mark those bounds, so they must move with `idleFrames`.
Art beamingSun() {
    constexpr int idleFrames = 60;
    const Art sun(idleFrames + answerFrames);
    sun.add(prop("rays")).with(sway(1, idleFrames, 8) + spin(idleFrames + 1, sun.frames(), 0.5));
    sun.add(prop("sun")).with(squashAndStretch(idleFrames + 1, sun.frames(), 0.25));
    return sun.label("idleStart", 1)
        .label("idleStop", idleFrames)
        .label("tapStart", idleFrames + 1);
}

Art soundSpot(const Rect& area, const std::string& sound) {
    // The prefix turns "PS_2_Moo" into "OPS_2_Moo"; two frames are enough, one silent and one with
    // the label.
    const Art spot = tapTimeline(2, "O" + soundLabel(sound));
    spot.add(hitArea(area));
    return spot;
}

}  // namespace vombu::art::storybook
