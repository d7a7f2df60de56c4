/*
 * Answers two questions about loaded clip data: whether a point touches a picture, and what a
 * track's value is at a frame.
 */
#include "runtime/ClipFile.hpp"

#include <algorithm>

namespace vombu {

bool Picture::covers(Point point) const {
    if (!area.contains(point)) return false;
    if (coverage.empty()) return true;
    const auto cell = [](double share, int pixels) {
        // A share of 1 would fall past the last pixel: of 10 it becomes pixel 9, in cell 2.
        return std::min(static_cast<int>(share * pixels), pixels - 1) / cellSize;
    };
    const int bit = cell((point.y - area.y) / area.height, height) * cells(width) +
                    cell((point.x - area.x) / area.width, width);
    return coverage[bit / 8] >> bit % 8 & 1;
}

double Track::at(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // Never divides by zero: next lies past the frame, last does not. Between keys at 1 and 11,
    // frame 6 gives 0.5.
    const double t = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return last.value + (next->value - last.value) * eased(next->ease, t);
}

}  // namespace vombu
