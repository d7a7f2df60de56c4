#pragma once

#include <string>

#include "runtime/Geometry.hpp"

namespace vombu::art {

// For a drawing whose viewBox or data-box is a parameter.
inline std::string svgBox(const Rect& box) {
    return std::to_string(box.x) + " " + std::to_string(box.y) + " " + std::to_string(box.width) +
           " " + std::to_string(box.height);
}

}  // namespace vombu::art
