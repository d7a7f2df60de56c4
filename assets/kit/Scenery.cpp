/*
 * Sets small drawings moving in loops that end where they began. `swinging` makes the sine
 * keyframes and `wandering` sends an art along them; clouds, butterflies and birds are built on
 * that path, the last two with a shorter flapping loop inside it. Stars and drifters go straight
 * into a Scene, out of step through differing paces or starting frames.
 */
#include "kit/Scenery.hpp"

#include <cmath>

#include "kit/Motions.hpp"

namespace vombu::art::places {

Keyframes swinging(int frames, double reach, int times) {
    // Sampled to one frame past the loop, where a whole `times` brings the sine back to 0, so the
    // repeat has no jump.
    return sampled(1, frames + 1,
                   [=](double t) { return reach * std::sin(toRadians(360) * times * t); });
}

Art wandering(const Art& art, int frames, Point reach) {
    const Art loop(frames);
    // Two swings in y to one in x make the figure cross itself in the middle.
    loop.add(art).x(swinging(frames, reach.x)).y(swinging(frames, reach.y, 2));
    return loop;
}

Art cloud(const std::string& shade) {
    return wandering(drawing("scenery/cloud", {{"shade", shade}}), 900, {70, 0});
}

Art butterfly(const Hue& hue, int frames) {
    const Art flapping(14);
    // Frame 15 lies just past the end and matches frame 1.
    flapping.add(drawing("scenery/butterfly", hue)).scaleX({{1, 1}, {8, 0.35}, {15, 1}});
    return wandering(flapping, frames, {44, 18});
}

Art bird(const std::string& feathers, int frames) {
    const Art flapping(36);
    flapping.add(drawing("scenery/bird", {{"feathers", feathers}}))
        .scaleY({{1, 1}, {19, 0.4}, {37, 1}});
    return wandering(flapping, frames, {50, 8});
}

Art flag(const Hue& hue, int frames) {
    return looping(drawing("scenery/flag", hue), frames, breathe, 0.14);
}

void addStars(const Scene& scene, const std::vector<Point>& positions) {
    for (int frames = 70; const Point position : positions) {
        scene.add(looping(drawing("scenery/star"), frames, pulse, 0.4)).at(position).scaled(0.6);
        frames += 13;
    }
}

void addDrifters(const Scene& scene, const Art& art, Point way, const std::vector<Point>& starts,
                 int frames) {
    // For 270 frames this is 30: full from 30 to 240 and gone at 270, which hides the jump back to
    // the start.
    const int fade = frames / 9;
    const Art drift(frames);
    drift.add(art)
        .x(swinging(frames, 10, 2))
        .x({{1, 0}, {frames, way.x, Ease::linear}})
        .y({{1, 0}, {frames, way.y, Ease::linear}})
        .alpha({{1, 0}, {fade, 1}, {frames - fade, 1}, {frames, 0}});
    // With 270 frames the phases run 30, 131, 232, then 333, which wraps to 63.
    for (int phase = fade; const Point start : starts) {
        scene.add(drift).at(start).startingAt(1 + phase % frames);
        phase += frames * 3 / 8;
    }
}

}  // namespace vombu::art::places
