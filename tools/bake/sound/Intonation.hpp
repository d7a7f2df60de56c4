#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

// Festival's voice is low, thin and flat. This gives it a rounder timbre, moves its pitch to around
// `hertz`, and makes its rises and falls `lilt` times as wide, as people do with small children.
Audio enliven(const Audio& speech, double hertz, double lilt);

// Stretches speech to `length` and has its pitch glide through `hertz`, evenly spaced from the
// start to the end. It stays the same speaker.
Audio intone(const Audio& speech, Seconds length, const std::vector<double>& hertz);

}  // namespace vombu::bake
