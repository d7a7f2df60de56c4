/*
 * Fills in a Motion through the chained calls of Tween, then moves the clip by it. The engine
 * calls `setOut` once when the delay is over, and from then on `step` on each tick until it
 * returns true.
 */
#include "runtime/Tween.hpp"

#include "runtime/detail/Motion.hpp"
#include "runtime/detail/Node.hpp"

namespace vombu {
namespace {

// A Catmull-Rom spline that spends an equal share of the way between each two points.
Point along(const std::vector<Point>& points, double share) {
    // Needs two points or more, which `setOut` ensures by putting the clip's position in front.
    // With four points and a share of 0.5, `last` is 3, `leg` is 1 and `t` is 0.5: halfway from
    // the second point to the third. At either end, the end point stands in for its missing
    // neighbour.
    const int last = std::ssize(points) - 1;
    const int leg = std::clamp(static_cast<int>(share * last), 0, last - 1);
    const double t = share * last - leg;
    const auto point = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };
    const Point a = point(-1), b = point(0), c = point(1), d = point(2);
    return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace

Tween& Tween::to(Property property, double value) {
    motion->goals.push_back({property, value});
    return *this;
}

Tween& Tween::through(std::vector<Point> points) {
    motion->path = std::move(points);
    // The last point also becomes an x and a y goal, so the tween lands exactly there and competes
    // with others that move the clip.
    return motion->path.empty() ? *this : position(motion->path.back());
}

Tween& Tween::ease(Ease ease) {
    motion->ease = ease;
    return *this;
}

Tween& Tween::delay(Millis delay) {
    motion->start += delay;
    return *this;
}

Tween& Tween::then(std::function<void()> finished) {
    motion->run = std::move(finished);
    return *this;
}

void Tween::kill() {
    if (motion) motion->end();
}

namespace detail {

void Motion::setOut() {
    underWay = true;
    for (Goal& goal : goals) goal.from = clip.node().pose[goal.property];
    if (!path.empty()) path.insert(path.begin(), clip.position());
}

// One shared property is enough, and the whole other tween ends: a new tween of x also stops the y
// of an older one that moves both. Tweens still waiting out their delay are spared.
bool Motion::competesWith(const Motion& other) const {
    return this != &other && other.underWay && clip == other.clip &&
           std::ranges::find_first_of(goals, other.goals, {}, &Goal::property, &Goal::property) !=
               goals.end();
}

bool Motion::step(Millis now) {
    // The tick on which a counting tween sets out is its first, so one of 3 frames arrives on the
    // third step.
    const Millis elapsed = ticks ? Frames(++*ticks) : now - start;
    // A duration of zero arrives at once, which keeps the division below from being by zero.
    const bool arrived = hasCome(duration, elapsed);
    const double share = arrived ? 1 : eased(ease, elapsed / duration);
    Pose& pose = clip.node().takePose();
    for (const Goal& goal : goals) {
        pose[goal.property] = arrived ? goal.to : goal.from + (goal.to - goal.from) * share;
    }
    // Replaces the straight line that the x and y goals have just drawn. On arrival those goals
    // stand.
    if (!path.empty() && !arrived) clip.setPosition(along(path, share));
    return arrived;
}

}  // namespace detail
}  // namespace vombu
