#pragma once

#include "bake/studio/Bake.hpp"

namespace vombu::bake {

// What an artist wants to see.
struct Look {
    std::string clip;   // the name of a sheet, or the end of a clip file's path
    std::string child;  // "right1:3.monster": names down from the root, each with a frame or label
    int ticks = 0;      // to play before the picture; of a filmstrip, its length
    int cells = 1;      // more than one makes a filmstrip
    int width = 1600;   // of the picture
    fs::path file;
};

// Bakes that one clip and writes the picture, drawn by the app's own renderer.
void look(const art::Studio& studio, const Folders& folders, const Look& request);

}  // namespace vombu::bake
