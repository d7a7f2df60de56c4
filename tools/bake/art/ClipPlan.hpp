#pragma once

#include "bake/art/Painter.hpp"

namespace vombu::bake {

// A clip file that lacks only its pictures. Planning is quick; painting is what the cache saves.
struct ClipPlan {
    std::string name;
    ClipFile file;
    std::map<std::size_t, PictureOrder> pictures;  // by the index of their symbol
    std::map<std::size_t, double> flattened;  // symbols that become pictures, with pixels per unit
    Digest digest;
};

// Throws a BakeError that names the clip and what is wrong with it.
ClipPlan planClip(const std::string& name, const art::Art& root, const Drawings& drawings);

// Puts each clip file into the cache under its digest, and gives how many were not there yet.
std::size_t bakeClips(const std::vector<ClipPlan>& plans, const Cache& cache);

}  // namespace vombu::bake
