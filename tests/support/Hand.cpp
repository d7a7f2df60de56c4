/*
 * Searches the tree of shown clips and turns clips into points that a finger can touch. Both
 * searches share one depth-first walk, and a tap goes through mustReach(), so it fails loudly when
 * something covers the clip.
 */
#include "support/Hand.hpp"

#include <cmath>
#include <functional>

namespace vombu::test {
namespace {

void collectShown(const Clip& clip, const std::function<bool(const Clip&)>& wanted,
                  std::vector<Clip>& found) {
    // A hidden clip hides all that is inside it, so its whole branch is skipped.
    if (!clip.visible()) return;
    if (wanted(clip)) found.push_back(clip);
    for (const Clip& child : clip.childrenAndArtwork()) collectShown(child, wanted, found);
}

}  // namespace

std::optional<Point> Hand::reach(const Clip& clip) const {
    const auto [width, height] = stage().size();
    const Rect box = clip.stageBox().intersected({0, 0, width, height});
    if (box.empty()) return std::nullopt;
    // A sunflower's spiral covers the box evenly from the middle outwards.
    constexpr int tries = 300;
    constexpr double goldenAngle = 2.39996;
    for (int index = 0; index < tries; ++index) {
        // The root keeps the points equally dense. The radius grows from 0, the centre, to almost
        // 0.707, half the diagonal of a unit square, so the corners are covered too.
        const double radius = std::sqrt(0.5 * index / tries);
        const Point point = box.centre() + Point{box.width * std::cos(index * goldenAngle),
                                                 box.height * std::sin(index * goldenAngle)} *
                                               radius;
        // A hit on a part inside the clip counts, but a hit on something lying over it does not.
        if (clip.contains(stage().targetAt(point))) return point;
    }
    return std::nullopt;
}

Point Hand::mustReach(const Clip& clip) const {
    const auto point = reach(clip);
    if (!point) throw std::runtime_error("no finger can reach " + clip.path());
    return *point;
}

std::vector<Clip> Hand::listening() const {
    std::vector<Clip> found;
    collectShown(
        stage().root(),
        [](const Clip& clip) {
            return clip.listensFor(Pointer::press) || clip.listensFor(Pointer::click) ||
                   clip.listensFor(Pointer::tap);
        },
        found);
    return found;
}

Clip Hand::see(std::string_view name) const {
    std::vector<Clip> found;
    collectShown(
        stage().root(),
        [&](const Clip& clip) { return clip.name() == name || clip.symbolName() == name; }, found);
    // Parents come before their children, so the outermost match of a branch wins.
    return found.empty() ? Clip() : found.front();
}

void Hand::tapAt(Point point) {
    press(point);
    release(point);
}

}  // namespace vombu::test
