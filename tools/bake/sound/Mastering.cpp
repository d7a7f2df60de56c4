#include "bake/sound/Mastering.hpp"

#include <algorithm>

namespace vombu::bake {
namespace {

struct Level {
    Decibels loudness;
    Decibels ceiling;
    Decibels limiting = 0;  // the most that peaks may be turned down to reach the loudness
};

// The ceilings leave room for a celebration: a word, a burst and a cheer over the music.
constexpr Level levelOf(Role role) {
    switch (role) {
        case Role::voice: return {.loudness = -17, .ceiling = -4, .limiting = 6};
        case Role::effect: return {.loudness = -20, .ceiling = -8};
        case Role::music: break;
    }
    return {.loudness = -29, .ceiling = -11};
}

}  // namespace

void setLevel(Audio& audio, Role role, Decibels offset) {
    const Level level = levelOf(role);
    audio.setPeak(level.ceiling);
    const Decibels shortfall = level.loudness - audio.loudness();
    audio.amplify(std::min(shortfall, level.limiting));
    audio.limit(level.ceiling);
    audio.amplify(offset);
}

}  // namespace vombu::bake
