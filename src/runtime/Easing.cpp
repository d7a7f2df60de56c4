/*
 * Turns a share of elapsed time into a share of the way along a chosen curve. eased settles both
 * ends itself, so the helpers see only values strictly between 0 and 1 and need not meet the ends
 * exactly.
 */
#include "runtime/Easing.hpp"

#include <cmath>
#include <numbers>

namespace vombu {
namespace {

using std::numbers::pi;

double backIn(double t) {
    constexpr double overshoot = 1.70158;  // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elasticOut(double t) {
    constexpr double period = 0.3;
    // At t = 1 this formula would give about 1.0005, so the exact end depends on the check in
    // eased.
    return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

// A fall and three hops, each half as long as the one before.
double bounceOut(double t) {
    const double time = t * 2.75;  // in lengths of the fall
    const auto hop = [time](double top, double half) {
        // A parabola with its turning point at `top` that reaches 1 at `half` to either side:
        // hop(1.5, 0.5) goes from 1 down to 0.75 and is back at 1 when time is 2.
        return 1 - half * half + (time - top) * (time - top);
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 0.5);
    if (time < 2.5) return hop(2.25, 0.25);
    return hop(2.625, 0.125);
}

}  // namespace

double eased(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::quadIn: return t * t;
        case Ease::quadOut: return 1 - (1 - t) * (1 - t);
        case Ease::sineInOut: return (1 - std::cos(pi * t)) / 2;
        case Ease::strongOut: return 1 - std::pow(1 - t, 5);
        case Ease::strongInOut:
            return t < 0.5 ? std::pow(2 * t, 5) / 2 : 1 - std::pow(2 - 2 * t, 5) / 2;
        case Ease::backIn: return backIn(t);
        // The "out" form is the "in" form run backwards and flipped.
        case Ease::backOut: return 1 - backIn(1 - t);
        case Ease::elasticOut: return elasticOut(t);
        case Ease::bounceOut: return bounceOut(t);
        case Ease::hold: break;
    }
    return 0;
}

}  // namespace vombu
