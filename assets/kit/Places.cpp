#include "kit/Places.hpp"

#include <cmath>
#include <numbers>

#include "kit/Motions.hpp"

namespace vombu::art::places {
namespace {

// Swings this far each way, a whole number of times in a loop of so many frames.
Keyframes swinging(int frames, double reach, int times = 1) {
    return sampled(1, frames + 1,
                   [=](double t) { return reach * std::sin(2 * std::numbers::pi * times * t); });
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

}  // namespace

Art garden() {
    const Scene scene("garden");
    scene.add(cloud("#dbf0fb")).at(-20, -270).scaled(0.5);
    scene.add(looping(scene.part("sails"), 360, spin, 1));
    scene.add(butterfly(orange, 330)).at(-490, 120).scaled(0.8);
    scene.add(butterfly(purple, 270)).at(370, -190).scaled(0.55);
    return scene.art();
}

Art still(const std::string& place) {
    return drawing("places/" + place);
}

}  // namespace vombu::art::places
