/*
 * Reaches the fields of a pose by Property and builds its matrix.
 */
#include "runtime/Pose.hpp"

#include <cmath>

namespace vombu {

double& Pose::operator[](Property property) {
    // The order must be that of the Property enum, whose number is the index; it is not checked.
    static constexpr double Pose::*fields[] = {&Pose::x,      &Pose::y,        &Pose::scaleX,
                                               &Pose::scaleY, &Pose::rotation, &Pose::alpha};
    return this->*fields[static_cast<int>(property)];
}

Matrix Pose::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double cos = std::cos(toRadians(rotation));
    const double sin = std::sin(toRadians(rotation));
    // At 90 degrees the x axis goes to (0, scaleX), which is downwards, so positive angles turn
    // clockwise.
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, x, y};
}

}  // namespace vombu
