#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/Easing.hpp"
#include "runtime/Pose.hpp"
#include "runtime/Time.hpp"

namespace vombu {

namespace detail {
struct Motion;
}

// Says where a tween goes:  scope.tween(train, 3s).x(W / 2).then([this] { hault(); });
// It sets out from where the clip is when its delay is over, and then replaces any tween under way
// on the same property of that clip; the replaced one never reports its end.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Motion> motion) : motion(std::move(motion)) {}

    Tween& x(double x) { return to(Property::x, x); }
    Tween& y(double y) { return to(Property::y, y); }
    Tween& position(Point point) { return x(point.x).y(point.y); }
    Tween& scaleX(double scale) { return to(Property::scaleX, scale); }
    Tween& scaleY(double scale) { return to(Property::scaleY, scale); }
    Tween& scale(double both) { return scaleX(both).scaleY(both); }
    Tween& rotation(double degrees) { return to(Property::rotation, degrees); }
    Tween& alpha(double alpha) { return to(Property::alpha, alpha); }
    // A smooth curve through each of the points in turn, ending on the last.
    Tween& through(std::vector<Point> points);

    // Ease::quadOut unless this says otherwise.
    Tween& ease(Ease ease);
    Tween& delay(Millis delay);
    Tween& then(std::function<void()> finished);

    // Leaves the clip where it is.
    void kill();

private:
    Tween& to(Property property, double value);

    std::shared_ptr<detail::Motion> motion;
};

}  // namespace vombu
