#pragma once

#include "bake/art/Art.hpp"

// For putting a place together, and the small things that move in one.
namespace vombu::art::places {

// Its drawing, places/NAME, has a group "picture", and after it the parts that move.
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

// Swings this far each way, a whole number of times in a loop of so many frames.
Keyframes swinging(int frames, double reach, int times = 1);
// Goes round a figure of eight that reaches this far from where it is placed.
Art wandering(const Art& art, int frames, Point reach);

// White on top and `shade`, a colour such as "#dbf0fb", beneath; it drifts to and fro in 900
// frames. Its origin is the middle of its base.
Art cloud(const std::string& shade);
// These flap as they wander round a loop of `frames`; the bird is far off, in one colour.
Art butterfly(const Hue& hue, int frames);
Art bird(const std::string& feathers, int frames);
// A pennant that flies to the right of its origin, and flutters in a loop of `frames`.
Art flag(const Hue& hue, int frames);

// Each twinkles at a pace of its own.
void addStars(const Scene& scene, const std::vector<Point>& positions);
// Each appears at its start, wavers along `way` and fades, out of step with the others.
void addDrifters(const Scene& scene, const Art& art, Point way, const std::vector<Point>& starts,
                 int frames = 270);

}  // namespace vombu::art::places
