#include "kit/Places.hpp"

#include <cmath>
#include <numbers>

#include "kit/Motions.hpp"

namespace vombu::art::places {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

// Swings this far each way, a whole number of times in a loop of so many frames.
Keyframes swinging(int frames, double reach, int times = 1) {
    return sampled(1, frames + 1, [=](double t) { return reach * std::sin(fullTurn * times * t); });
}

// Goes round a figure of eight that reaches this far from where it is placed.
Art wandering(const Art& art, int frames, Point reach) {
    const Art loop(frames);
    loop.add(art).x(swinging(frames, reach.x)).y(swinging(frames, reach.y, 2));
    return loop;
}

Art cloud(const std::string& shade) {
    return wandering(drawing("scenery/cloud", {{"shade", shade}}), 900, {70, 0});
}

Art butterfly(const Hue& hue, int frames) {
    const Art flapping(14);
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

Art bigWheel(const Art& wheel, Point hub) {
    constexpr int frames = 1200;
    constexpr double radius = 96;
    const Art ride(frames);
    ride.add(wheel).with(spin(1, frames + 1));
    for (double start = 0; const Hue& hue : hues) {
        const auto angle = [=](double t) { return fullTurn * (start + t); };
        ride.add(drawing("scenery/gondola", hue))
            .at(hub)
            .x(sampled(1, frames + 1, [=](double t) { return radius * std::cos(angle(t)); }))
            .y(sampled(1, frames + 1, [=](double t) { return radius * std::sin(angle(t)); }));
        start += 1.0 / hues.size();
    }
    return ride;
}

// A place being put together. Its drawing has a group "picture", and after it the parts that move.
class Scene {
public:
    explicit Scene(const std::string& place) : file("places/" + place) {
        whole.box(backdropBox).add(part("picture"));
    }

    Art part(const std::string& id) const { return drawing(file + "#" + id); }
    Child add(const Art& moving) const { return whole.add(moving).decoration(); }
    Art art() const { return whole; }

private:
    std::string file;
    Art whole;
};

// Each twinkles at a pace of its own.
void addStars(const Scene& scene, const std::vector<Point>& positions) {
    for (int frames = 70; const Point position : positions) {
        scene.add(looping(drawing("scenery/star"), frames, pulse, 0.4)).at(position).scaled(0.6);
        frames += 13;
    }
}

// Each appears at its start, wavers along `way` and fades, out of step with the others.
void addDrifters(const Scene& scene, const Art& art, Point way, const std::vector<Point>& starts,
                 int frames = 270) {
    const int fade = frames / 9;
    const Art drift(frames);
    drift.add(art)
        .x(swinging(frames, 10, 2))
        .x({{1, 0}, {frames, way.x, Ease::linear}})
        .y({{1, 0}, {frames, way.y, Ease::linear}})
        .alpha({{1, 0}, {fade, 1}, {frames - fade, 1}, {frames, 0}});
    for (int phase = fade; const Point start : starts) {
        scene.add(drift).at(start).startingAt(1 + phase % frames);
        phase += frames * 3 / 8;
    }
}

}  // namespace

Art garden() {
    const Scene scene("garden");
    scene.add(cloud("#dbf0fb")).at(-20, -270).scaled(0.5);
    scene.add(looping(scene.part("sails"), 360, spin, 1));
    scene.add(butterfly(orange, 330)).at(-490, 120).scaled(0.8);
    scene.add(butterfly(purple, 270)).at(300, -176).scaled(0.55);
    return scene.art();
}

Art snow() {
    const Scene scene("snow");
    addStars(scene,
             {{-290, -290}, {-110, -270}, {40, -296}, {210, -284}, {400, -250}, {-620, -296}});
    addDrifters(scene, drawing("scenery/snowflake"), {0, 260},
                {{-520, -60}, {-400, -220}, {-150, -290}, {160, -250}, {410, -120}, {600, -30}});
    return scene.art();
}

Art castle() {
    const Scene scene("castle");
    scene.add(cloud("#e6e2fa")).at(290, -220).scaled(0.7);
    scene.add(bird("#a4a4d8", 420)).at(-150, -90).scaled(0.6);
    scene.add(wandering(drawing("scenery/hot-air-balloon", teal), 800, {24, 10}))
        .at(-480, -90)
        .scaled(0.5);
    scene.add(flag(yellow, 40)).at(30, -161).scaled(0.7);
    scene.add(flag(blue, 46)).at(-92, -65).scaled(0.55);
    scene.add(flag(blue, 36)).at(152, -65).scaled(0.55);
    scene.add(flag(red, 50)).at(-520, 27);
    scene.add(flag(purple, 44)).at(536, 36);
    return scene.art();
}

Art beach() {
    const Scene scene("beach");
    scene.add(cloud("#dcf0fa")).at(170, -250).scaled(0.7);
    scene.add(wandering(looping(scene.part("boat"), 100, sway, 4), 1200, {70, 0}));
    scene.add(wandering(scene.part("crab"), 240, {24, 0}));
    scene.add(bird("#ffffff", 400)).at(20, -270);
    scene.add(bird("#ffffff", 520)).at(430, -270).scaled(0.7);
    return scene.art();
}

Art funfair() {
    const Scene scene("funfair");
    scene.add(bigWheel(scene.part("wheel"), {-304, 140}));
    addStars(scene, {{-190, -260}, {-60, -240}, {170, -286}, {520, -170}});
    scene.add(bird("#b088cc", 480)).at(120, 90).scaled(0.6);
    return scene.art();
}

Art space() {
    const Scene scene("space");
    addStars(
        scene,
        {{-250, -200}, {230, -130}, {-390, 70}, {380, 90}, {-190, 230}, {40, -270}, {580, -110}});
    scene.add(wandering(scene.part("saucer"), 420, {30, 12}));
    return scene.art();
}

Art reef() {
    const Scene scene("reef");
    addDrifters(scene, drawing("scenery/air-bubble"), {0, -300},
                {{-450, 90}, {-390, 200}, {-340, 180}, {366, 230}, {400, 120}, {572, -10}});
    scene.add(wandering(drawing("noto/tropical-fish"), 360, {20, 8})).at(560, -170).scaled(0.42);
    scene.add(looping(drawing("noto/jellyfish"), 180, floating, 30)).at(-530, -160).scaled(0.42);
    return scene.art();
}

Art jungle() {
    const Scene scene("jungle");
    addDrifters(scene, scene.part("streaks"), {0, 190}, {{312, -70}, {306, -70}, {318, -70}}, 45);
    scene.add(butterfly(blue, 330)).at(-360, 60).scaled(0.8);
    scene.add(butterfly(pink, 270)).at(500, 130).scaled(0.6);
    return scene.art();
}

Art still(const std::string& place) {
    return drawing("places/" + place);
}

}  // namespace vombu::art::places
