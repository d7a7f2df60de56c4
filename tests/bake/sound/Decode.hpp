#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::test {

// An MP3 file as the app's own decoder hears it.
bake::Audio decode(const std::string& mp3);

}  // namespace vombu::test
