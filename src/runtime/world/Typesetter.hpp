#pragma once

#include "runtime/Geometry.hpp"
#include "runtime/Style.hpp"

namespace vombu {

class Typesetter {
public:
    virtual ~Typesetter() = default;

    // Outline included, in the units of the format's size.
    virtual Size measure(const Lettering& lettering) const = 0;
};

}  // namespace vombu
