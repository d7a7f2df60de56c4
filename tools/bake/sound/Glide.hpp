#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

// A tone whose pitch slides through `hertz`, evenly spaced over `length`: the stuff of whistles
// and boings, which SoX's one-way sweeps cannot make. `harmonics` are the strengths of its
// partials, the fundamental first.
Audio glide(Seconds length, const std::vector<double>& hertz, const std::vector<double>& harmonics);

}  // namespace vombu::bake
