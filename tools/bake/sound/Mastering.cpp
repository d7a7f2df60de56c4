#include "bake/sound/Mastering.hpp"

#include <algorithm>

namespace vombu::bake {
namespace {

struct Level {
    Decibels loudness;
    Decibels ceiling;
};

// The ceilings leave room for a celebration: a word, a burst and a cheer over the music.
constexpr Level levelOf(Role role) {
    switch (role) {
        case Role::voice: return {.loudness = -17, .ceiling = -4};
        case Role::effect: return {.loudness = -20, .ceiling = -8};
        case Role::music: break;
    }
    return {.loudness = -29, .ceiling = -11};
}

}  // namespace

void setLevel(Audio& audio, Role role, Decibels offset) {
    const Level level = levelOf(role);
    audio.setPeak(level.ceiling);
    audio.amplify(std::min(0.0, level.loudness - audio.loudness()) + offset);
}

}  // namespace vombu::bake
