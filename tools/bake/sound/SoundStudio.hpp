#pragma once

#include <string>
#include <vector>

#include "bake/support/Cache.hpp"

namespace vombu::bake {

// Makes MP3 files from the text sources in assets/sounds. A sound is named by its path there
// without an ending: "CommonSounds/Sfx/SfxWindChime1", "games/Bg3", "games/circle_Zarrow".
class SoundStudio {
public:
    SoundStudio(fs::path sources, Cache cache);

    // The sounds that every installation has, each at its name + ".mp3" in the app folder:
    // all but those under "games/", which go wherever the games that list them go.
    std::vector<std::string> shipped() const;

    // Bakes whichever of `names` are not in the cache yet, and gives the digests of all, in order.
    // Throws a BakeError for an unknown name or a tool that fails.
    std::vector<Digest> bake(const std::vector<std::string>& names) const;

private:
    fs::path sources;
    Cache cache;
};

}  // namespace vombu::bake
