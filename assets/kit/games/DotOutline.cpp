/*
 * Turns a marked path into the whole closed outline and the stretches between its dots. The
 * constructor cuts the text at each bar, and follow() samples every piece through onCurve(),
 * starting where the piece before it ended.
 */
#include "kit/games/DotOutline.hpp"

#include <cmath>
#include <sstream>

namespace vombu::art::dots {
namespace {

constexpr double pointSpacing = 4;

Point onCurve(std::vector<Point> controls, double share) {
    // Each pass blends neighbouring points and drops the last, until one is left. Halfway along
    // (90,0), (90,90), (0,90) the first pass gives (90,45) and (45,90), the second (67.5,67.5).
    for (; controls.size() > 1; controls.pop_back()) {
        for (std::size_t index = 0; index + 1 < controls.size(); ++index) {
            controls[index] = controls[index] * (1 - share) + controls[index + 1] * share;
        }
    }
    return controls.front();
}

// A line and both kinds of curve differ only in how many points they have.
std::vector<Point> follow(Point from, const std::string& steps) {
    std::vector<Point> points{from};
    std::istringstream in(steps);
    // The inner loop ends on a failed read, so clear() is needed before the next letter can be
    // read.
    for (char letter = 0; in >> letter; in.clear()) {
        std::vector<Point> controls{points.back()};
        for (Point point; in >> point.x >> point.y;) controls.push_back(point);
        const Point chord = controls.back() - controls.front();
        // A chord of 90 gives 1 + 22 = 23 steps. The added 1 keeps the division below from being
        // by zero when the chord is shorter than the spacing.
        const int count = 1 + static_cast<int>(std::hypot(chord.x, chord.y) / pointSpacing);
        for (int step = 1; step <= count; ++step) {
            points.push_back(onCurve(controls, static_cast<double>(step) / count));
        }
    }
    return points;
}

}  // namespace

Outline::Outline(const char* marked) {
    std::istringstream in(marked);
    std::getline(in, whole, '|');
    Point dot = follow({}, whole).back();
    for (std::string steps; std::getline(in, steps, '|'); dot = parts.back().points.back()) {
        // A stretch is drawn by itself, so its path needs its own starting point.
        const std::string start = "M" + std::to_string(dot.x) + " " + std::to_string(dot.y);
        parts.push_back({start + steps, follow(dot, steps)});
        whole += steps;
    }
    whole += "Z";
}

}  // namespace vombu::art::dots
