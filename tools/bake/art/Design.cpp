/*
 * Settles how a keyframe's value acts on the value before it, and refuses keyframe lists that
 * cannot be read in order.
 */
#include "bake/art/Design.hpp"

#include <algorithm>

#include "runtime/Errors.hpp"

namespace vombu::art {

double combine(Property property, double value, double change) {
    const bool adds =
        property == Property::x || property == Property::y || property == Property::rotation;
    return adds ? value + change : value * change;
}

Track trackOf(Property property, const Keyframes& keyframes) {
    Track track{property};
    for (const auto& [frame, value, ease] : keyframes) track.keys.push_back({frame, value, ease});
    // Two keys may share a frame, as the sorting only rules out a step back; frame 0 is allowed.
    if (track.keys.empty() || track.keys[0].frame < 0 ||
        !std::ranges::is_sorted(track.keys, {}, &Key::frame)) {
        throw LoadError("keyframes are missing or out of order");
    }
    return track;
}

}  // namespace vombu::art
