#pragma once

#include <string>
#include <vector>

#include "runtime/Geometry.hpp"

namespace vombu::art::dots {

// The edge of a picture, and its dots. It is written as a closed SVG path of absolute M, L, Q and C
// steps with a "|" after each point that is a dot:  "M0 0|L90 0|Q90 90 0 90|L0 0"
class Outline {
public:
    // From one dot to the next; the last goes back to the first dot.
    struct Stretch {
        std::string path;
        std::vector<Point> points;  // close together along it, both ends included

        Point dot() const { return points.front(); }
    };

    Outline(const char* marked);

    const std::string& path() const { return whole; }
    const std::vector<Stretch>& stretches() const { return parts; }

private:
    std::string whole;
    std::vector<Stretch> parts;
};

}  // namespace vombu::art::dots
