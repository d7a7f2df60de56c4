#pragma once

#include <cstdint>

#include "runtime/Geometry.hpp"

namespace vombu {

// What keyframes and tweens can change. Clip files store these by number.
enum class Property : std::uint8_t { x, y, scaleX, scaleY, rotation, alpha };

// How a clip stands in its parent: scaled, then turned, then moved.
struct Pose {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;

    double& operator[](Property property);
    Matrix matrix() const;
};

}  // namespace vombu
