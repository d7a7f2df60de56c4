#pragma once

#include "bake/studio/Studio.hpp"
#include "bake/support/Disk.hpp"

namespace vombu::bake {

struct Folders {
    fs::path sources;  // assets/
    fs::path noto;
    fs::path font;
    fs::path cache;
    fs::path output;  // gets assets/ and site/nurseryzip/
};

struct Report {
    std::size_t clipsBaked = 0;
    std::size_t filesWritten = 0;
    std::size_t files = 0;
};

// Makes the app folder and the packs hold exactly what the studio was asked for. If it throws,
// both are gone, so that nothing out of date can pass for the result.
Report bakeAll(const art::Studio& studio, const Folders& folders);

}  // namespace vombu::bake
