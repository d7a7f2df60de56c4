#pragma once

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>

#include "offscreen/Offscreen.hpp"
#include "platform/DiskFiles.hpp"
#include "support/Built.hpp"

namespace vombu::test {

// Each target defines this, and crashes if the input shows a fault.
void tryInput(const std::string& input);

inline void insist(bool condition, const char* otherwise) {
    if (condition) return;
    std::cerr << otherwise << '\n';
    std::abort();
}

// The baked app folder, with some files made up.
struct PlantedFiles final : platform::DiskFiles {
    using DiskFiles::DiskFiles;

    std::string read(const File& file, std::size_t maxBytes) const override {
        const auto found = planted.find(fs::path(file.path).filename());
        return found == planted.end() ? DiskFiles::read(file, maxBytes) : found->second;
    }

    std::map<std::string, std::string> planted;  // by name, in whatever folder
};

// A small screen that serves for input after input.
struct Rig {
    Rig() { stage.loadLibrary(File::inApp("library.clip")); }

    static Rig& cleared() {
        static Rig rig;
        for (const Clip& clip : rig.stage.root().childrenAndArtwork()) clip.removeFromParent();
        rig.screen.log().clear();
        return rig;
    }

    bool sawAnError() const {
        return std::ranges::any_of(screen.log(), [](const auto& entry) {
            return entry.kind == offscreen::Happening::error;
        });
    }

    std::shared_ptr<PlantedFiles> files = std::make_shared<PlantedFiles>(appFolder(), fs::path());
    offscreen::Offscreen screen{{.size = {160, 90}, .assets = appFolder(), .files = files}};
    Stage& stage = screen.stage();
};

}  // namespace vombu::test

// NOLINTNEXTLINE(misc-definitions-in-headers): each program includes this once.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    vombu::test::tryInput({data, size});
    return 0;
}
