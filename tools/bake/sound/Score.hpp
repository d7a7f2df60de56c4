#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

struct Performance {
    Audio audio;     // rings on past the last bar line
    Seconds length;  // up to the last bar line
};

// Plays a tune in ABC notation on the General MIDI instruments. A bar of the wrong length, voices
// that do not end together and anything else abc2midi objects to are errors.
Performance perform(const std::string& abc);

}  // namespace vombu::bake
