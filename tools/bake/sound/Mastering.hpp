#pragma once

#include "bake/sound/Audio.hpp"

namespace vombu::bake {

// What a sound is for, which decides how loud it is.
enum class Role { voice, effect, music };

// Brings a sound to the loudness of its role, or as near as its peaks allow, and from there
// changes it by `offset`.
void setLevel(Audio& audio, Role role, Decibels offset = 0);

}  // namespace vombu::bake
