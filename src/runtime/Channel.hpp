#pragma once

#include <functional>
#include <memory>

#include "runtime/Time.hpp"

namespace vombu {

namespace detail {
struct Playback;
}

// One play of a sound. Dropping the handle does not stop it, and an empty one is harmless.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::shared_ptr<detail::Playback> playback) : playback(std::move(playback)) {}

    // Runs only if the sound plays to its end.
    Channel& then(std::function<void()> followUp);
    // Also runs if the sound cannot be played: for whatever a game needs in order to go on.
    Channel& thenEvenIfSilent(std::function<void()> followUp);

    // No follow-up runs after a stop.
    void stop();

    bool playing() const;
    // Stays where it was once the sound has stopped.
    Millis position() const;
    // Zero for a sound that could not be loaded.
    Millis length() const;

private:
    std::shared_ptr<detail::Playback> playback;
};

}  // namespace vombu
