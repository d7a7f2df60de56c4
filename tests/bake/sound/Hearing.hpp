#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::test {

// An MP3 file as the app's own decoder hears it.
bake::Audio decode(const std::string& mp3);

// The first moment from `from` on at which the sound comes within `range` of its peak.
bake::Seconds onsetOf(const bake::Audio& audio, bake::Decibels range, bake::Seconds from = {});

}  // namespace vombu::test
