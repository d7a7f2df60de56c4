#pragma once

#include <string>

#include "runtime/Clip.hpp"

// Small steps that many games take with their clips.
namespace vombu {

// From back to front.
inline std::vector<Clip> childrenStarting(const Clip& parent, std::string_view prefix) {
    std::vector<Clip> found = parent.children();
    std::erase_if(found, [=](const Clip& child) { return !child.name().starts_with(prefix); });
    return found;
}

// The first number in its name, which must have one: 12 for "obj12", 5 for "c_5_xFF7400".
inline int numberOf(const Clip& clip) {
    return std::stoi(clip.name().substr(clip.name().find_first_of("0123456789")));
}

inline void rewindAndHide(const Clip& clip) {
    clip.gotoAndStop(1);
    clip.hide();
}

}  // namespace vombu
