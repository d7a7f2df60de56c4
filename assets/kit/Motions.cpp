/*
 * Builds a Motion as a list of properties, each with its keyframes. Gestures such as hop place
 * their keys at shares of a Span, while floating, sway, breathe and pulse sample one whole sine
 * and so end on the value they began with. Whatever squashes goes through squashing, which derives
 * the widths from the heights. A Motion moves nothing until it is given to a child, as looping
 * does on a timeline of its own.
 */
#include "kit/Motions.hpp"

#include <cmath>
#include <numbers>

namespace vombu::art {
namespace {

using std::numbers::pi;

Motion scaling(const Keyframes& factors) {
    return {{{Property::scaleX, factors}, {Property::scaleY, factors}}};
}

Keyframes wave(int first, int last, double middle, double swing) {
    return sampled(first, last, [=](double t) { return middle + swing * std::sin(2 * pi * t); });
}

// The factor 1 - t shrinks the swings to 0 at the last frame, so the art comes to rest where it
// started.
Keyframes dyingWave(int first, int last, double swing) {
    constexpr double swings = 2.5;
    return sampled(first, last,
                   [=](double t) { return swing * (1 - t) * std::sin(2 * pi * swings * t); });
}

}  // namespace

// Rounds to a whole frame: in a Span of 1 to 21, at(0.13) adds 2.6, rounded to 3, and gives 4.
int Span::at(double share) const {
    return first + static_cast<int>(std::lround((last - first) * share));
}

Motion squashing(const Keyframes& heights) {
    Keyframes widths = heights;
    // A height of 0.86 gives a width of about 1.11. Heights must stay above 0, where this power is
    // infinite; popIn and popOut touch 0 and so use scaling.
    for (Keyframe& key : widths) key.value = std::pow(key.value, -0.7);
    return {{{Property::scaleX, widths}, {Property::scaleY, heights}}};
}

Motion popIn(int first, int last) {
    return scaling({{first, 0}, {last, 1, Ease::backOut}});
}

Motion popOut(int first, int last) {
    return scaling({{first, 1}, {last, 0, Ease::backIn}});
}

Motion fadeIn(int first, int last) {
    return {{{Property::alpha, {{first, 0}, {last, 1}}}}};
}

Motion fadeOut(int first, int last) {
    return {{{Property::alpha, {{first, 1}, {last, 0}}}}};
}

Motion slideIn(int first, int last, Point from, Ease ease) {
    return {{{Property::x, {{first, from.x}, {last, 0, ease}}},
             {Property::y, {{first, from.y}, {last, 0, ease}}}}};
}

// In hop(1, 101, 40) the crouch is deepest at 14, before the take-off at 16. The top is at 48, the
// feet touch down at 79, and the landing squash follows at 86.
Motion hop(int first, int last, double height) {
    const Span span{first, last};
    const Keyframes flight{{span.at(0.15), 0},
                           {span.at(0.47), -height, Ease::quadOut},
                           {span.at(0.78), 0, Ease::quadIn}};
    return Motion{{{Property::y, flight}}} + squashing({{first, 1},
                                                        {span.at(0.13), 0.86},
                                                        {span.at(0.27), 1.1},
                                                        {span.at(0.5), 1},
                                                        {span.at(0.74), 1.06},
                                                        {span.at(0.85), 0.87},
                                                        {last, 1}});
}

// An amount of 0.2 runs through the heights 1, 0.8, 1.12, 0.96 and 1.
Motion squashAndStretch(int first, int last, double amount) {
    const Span span{first, last};
    return squashing({{first, 1},
                      {span.at(0.2), 1 - amount, Ease::quadOut},
                      {span.at(0.5), 1 + amount * 0.6},
                      {span.at(0.75), 1 - amount * 0.2},
                      {last, 1}});
}

Motion wobble(int first, int last, double degrees) {
    return {{{Property::rotation, dyingWave(first, last, degrees)}}};
}

Motion shake(int first, int last, double distance) {
    return {{{Property::x, dyingWave(first, last, distance)}}};
}

Motion floating(int first, int last, double distance) {
    return {{{Property::y, wave(first, last, 0, -distance)}}};
}

Motion sway(int first, int last, double degrees) {
    return {{{Property::rotation, wave(first, last, 0, degrees)}}};
}

Motion breathe(int first, int last, double amount) {
    return squashing(wave(first, last, 1, amount));
}

Motion pulse(int first, int last, double amount) {
    return scaling(wave(first, last, 1, amount));
}

// It is transparent at both ends, which hides the jump from `distance` back to 0 when a loop
// restarts.
Motion drifting(int first, int last, double distance) {
    const Span span{first, last};
    return {{{Property::y, {{first, 0}, {last, distance, Ease::linear}}},
             {Property::alpha, {{first, 0}, {span.at(0.25), 1}, {span.at(0.6), 1}, {last, 0}}}}};
}

Motion spin(int first, int last, double turns) {
    return {{{Property::rotation, {{first, 0}, {last, 360 * turns, Ease::linear}}}}};
}

Art looping(const Art& art, int frames, Motion (*cycle)(int, int, double), double amount) {
    const Art loop(frames);
    // The cycle closes on the frame after the last, which is the first again.
    loop.add(art).with(cycle(1, frames + 1, amount));
    return loop;
}

}  // namespace vombu::art
