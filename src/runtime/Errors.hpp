#pragma once

#include <stdexcept>

namespace vombu {

// A file is missing, damaged or out of all proportion.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Code asked a clip for something that its art does not have.
struct ClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace vombu
