#pragma once

#include "bake/sound/Audio.hpp"
#include "bake/sound/Tool.hpp"

namespace vombu::bake {

// `chain` is what follows SoX's "synth": {"0.2", "sine", "300/900", "fade", "0", "0.2", "0.1"}.
Audio synthesise(const Words& chain);

// Runs a chain of SoX effects, such as {"speed", "1.2", "reverb", "40"}. The result's level is
// arbitrary.
Audio applyEffects(Audio audio, const Words& effects);

// A time as SoX's effects take it.
std::string soxTime(Seconds time);

// WAV files, for the tools that know nothing else. Saving mixes down to one channel.
Audio loadWav(const fs::path& file);
void saveWav(const Audio& audio, const fs::path& file);

}  // namespace vombu::bake
