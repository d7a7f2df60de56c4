#pragma once

#include <stdexcept>
#include <string>

namespace vombu::bake {

// Stops the bake. `source` names the drawing, sound or recipe that an artist has to look at.
struct BakeError : std::runtime_error {
    BakeError(const std::string& source, const std::string& problem)
        : std::runtime_error(source + ": " + problem) {}
};

}  // namespace vombu::bake
