#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

// Stretches speech to `length` and has its pitch glide through `hertz`, evenly spaced from the
// start to the end. It stays the same speaker.
Audio intone(const Audio& speech, Seconds length, const std::vector<double>& hertz);

}  // namespace vombu::bake
