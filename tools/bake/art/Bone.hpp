#pragma once

#include "bake/art/Art.hpp"

namespace vombu::art {

// Where a piece of a jointed figure is on every frame. Bones hang from one another, but the
// pictures that follow them all lie on one timeline, so the figure stops and starts as a whole.
class Bone {
public:
    // Still, at the origin.
    explicit Bone(int frames) : poses(frames) {}

    // A bone that has its origin at `joint` of this one, and moves about it.
    Bone limb(Point joint, const Motion& motion = {}) const;
    // The same, but keeping this bone's origin: for a part that is drawn in its place on the
    // figure.
    Bone bent(Point joint, const Motion& motion) const;
    // Its x axis, and so all that hangs from it, is the other way round.
    Bone mirrored() const;
    // It goes where this one goes, but is never turned, squashed or mirrored.
    Bone upright() const;

    // Puts `art` on `timeline`, following this bone from frame `first` to `last` (0: to the end).
    Child carry(const Art& timeline, const Art& art, std::string name = "", int first = 1,
                int last = 0) const;

private:
    std::vector<Pose> poses;
};

}  // namespace vombu::art
