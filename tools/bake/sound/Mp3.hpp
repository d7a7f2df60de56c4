#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

// An MP3 file with LAME's gapless header, so that it decodes to exactly the length of `audio`.
std::string encodeMp3(const Audio& audio);

}  // namespace vombu::bake
