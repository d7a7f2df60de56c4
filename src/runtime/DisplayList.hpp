#pragma once

#include "runtime/Clip.hpp"
#include "runtime/ClipFile.hpp"

namespace vombu {

// One thing to draw, with everything that its ancestors do to it worked in.
struct DrawItem {
    using Source =
        std::variant<std::shared_ptr<const Picture>, std::shared_ptr<const Lettering>, Colour>;

    std::uint64_t id = 0;  // the same for as long as its clip lives
    Source source;
    Rect area;  // the source fills this, in its own space
    Matrix toScreen;
    double alpha = 1;
    std::optional<Colour> tint;
    Rect bounds;  // the whole pixels that it may touch, masks considered; empty off the screen
    bool scrolls = false;  // it is part of a page behind a scroll window

    bool operator==(const DrawItem&) const = default;
};

// From back to front.
using DisplayList = std::vector<DrawItem>;

// Everything shown under `root`, including what lies outside `screen`, but of a scrolling page
// only what is within a screen's height of it. The list is made in the memory of `recycled`.
DisplayList displayListOf(const Clip& root, Size screen, DisplayList recycled = {});

// The parts of the screen on which the two lists may differ. They can overlap.
std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after);

}  // namespace vombu
