/*
 * Works out a jointed figure as one pose per frame and turns the result into keyframes. limb()
 * lays the poses of a motion over the bone's own through joined(); the other bone makers build on
 * that or change a copy, so the bone itself stays as it was. carry() samples the poses property by
 * property, thins the samples and gives them to a timeline as one motion. Frames count from 1.
 */
#include "bake/art/Bone.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "bake/art/Design.hpp"

namespace vombu::art {
namespace {

std::vector<Pose> posesOf(const Motion& motion, std::size_t frames) {
    std::vector<Pose> poses(frames);
    // Tracks of one property build up: x motions of 3 and 4 give 7, scales of 2 and 0.5 give 1.
    for (const auto& [property, keyframes] : motion.tracks) {
        const Track track = trackOf(property, keyframes);
        for (int frame = 1; Pose & pose : poses) {
            pose[property] = combine(property, pose[property], track.at(frame++));
        }
    }
    return poses;
}

// A pose cannot be sheared, so a turned limb is squashed along its own axes.
Pose joined(const Pose& parent, Point joint, const Pose& own) {
    const Point origin = parent.matrix()(joint + Point{own.x, own.y});
    // A mirrored parent turns its limb the other way: rotation 10 with scaleX -1 and an own turn
    // of 30 gives -20.
    return {origin.x,
            origin.y,
            parent.scaleX * own.scaleX,
            parent.scaleY * own.scaleY,
            parent.rotation + (parent.scaleX < 0 ? -own.rotation : own.rotation),
            parent.alpha * own.alpha};
}

bool isStraight(std::span<const double> values, double tolerance) {
    // Needs two values or more, or this divides by zero.
    const double step = (values.back() - values.front()) / static_cast<double>(values.size() - 1);
    double expected = values.front();
    return std::ranges::all_of(values, [&](double value) {
        return std::abs(value - std::exchange(expected, expected + step)) <= tolerance;
    });
}

// Leaves out the values that lie on a line between their neighbours, which is most of them.
Keyframes thinned(std::span<const double> values, int firstFrame, double tolerance) {
    Keyframes keys{{firstFrame, values.front()}};
    for (std::size_t from = 0, to = 1; to < values.size(); ++to) {
        // The last value is kept whatever its neighbours. 0, 1, 2, 5 becomes 0, 2, 5, as the line
        // from 0 to 5 misses the values between.
        if (to + 1 < values.size() && isStraight(values.subspan(from, to + 2 - from), tolerance)) {
            continue;
        }
        keys.push_back({firstFrame + static_cast<int>(to), values[to], Ease::linear});
        from = to;
    }
    return keys;
}

}  // namespace

Bone Bone::limb(Point joint, const Motion& motion) const {
    Bone child = *this;
    std::ranges::transform(
        poses, posesOf(motion, poses.size()), child.poses.begin(),
        [=](const Pose& parent, const Pose& own) { return joined(parent, joint, own); });
    return child;
}

Bone Bone::bent(Point joint, const Motion& motion) const {
    // The second limb steps back by the joint along the turned axes, so without motion the origin
    // is where it was.
    return limb(joint, motion).limb(Point{} - joint);
}

Bone Bone::mirrored() const {
    Bone twin = *this;
    for (Pose& pose : twin.poses) pose.scaleX = -pose.scaleX;
    return twin;
}

Bone Bone::upright() const {
    Bone twin = *this;
    // Alpha falls back to its default too, so a fade is not passed on.
    for (Pose& pose : twin.poses) pose = {.x = pose.x, .y = pose.y};
    return twin;
}

Child Bone::carry(const Art& timeline, const Art& art, std::string name, int first,
                  int last) const {
    // Errors that stay well under a pixel.
    constexpr std::pair<Property, double> tolerances[] = {
        {Property::x, 0.05},        {Property::y, 0.05},        {Property::scaleX, 0.0004},
        {Property::scaleY, 0.0004}, {Property::rotation, 0.03}, {Property::alpha, 0.004}};
    if (last == 0) last = static_cast<int>(poses.size());

    Motion motion;
    for (const auto& [property, tolerance] : tolerances) {
        std::vector<double> values;
        for (int frame = first; frame <= last; ++frame) {
            values.push_back(Pose(poses.at(frame - 1))[property]);
        }
        const double unmoved = Pose{}[property];
        // A property at rest gets no track. An empty range gets none either, which keeps thinned()
        // from reading a first value.
        if (std::ranges::any_of(values, [=](double value) { return value != unmoved; })) {
            motion.tracks.emplace_back(property, thinned(values, first, tolerance));
        }
    }
    // The tracks hold whole positions, to which the child's own is added later, so that is 0, 0.
    return timeline.add(std::move(name), art).at(0, 0).during(first, last).with(motion);
}

}  // namespace vombu::art
