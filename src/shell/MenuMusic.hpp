#pragma once

#include <optional>

#include "runtime/Scope.hpp"
#include "shell/RandomPlus.hpp"

namespace vombu::shell {

// The tune behind the menu. Its channel stays held when all sound is stopped, so music that a key
// has silenced does not come back merely because the menu is rebuilt.
class MenuMusic {
public:
    explicit MenuMusic(Stage& stage);

    // Does nothing while a channel is held or the music is cut: a download can end, and so rebuild
    // the menu, in the background.
    void playInstrumental();
    // Stops the music and forgets its channel.
    void removeInstrumental();

    // For going to the background and coming back.
    void cut();
    void resumeIfCut();

private:
    Scope scope;
    RandomPlus rpAS;  // deals the tracks
    std::optional<Channel> channel;
    bool wasCut = false;
};

}  // namespace vombu::shell
