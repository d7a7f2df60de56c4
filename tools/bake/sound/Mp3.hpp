#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

// An MP3 file with LAME's gapless header, so that it decodes to exactly the length of `audio`.
std::string encodeMp3(const Audio& audio);

// The same for a sound whose end leads into its start.
std::string encodeLoopingMp3(const Audio& loop);

}  // namespace vombu::bake
