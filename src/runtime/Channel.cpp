/*
 * Forwards to the playback that copies of a handle share, so a stop or follow-up given through one
 * copy acts on the same play; an empty handle ignores both and reads zero.
 */
#include "runtime/Channel.hpp"

#include "runtime/detail/SoundBoard.hpp"

namespace vombu {

Channel& Channel::then(std::function<void()> followUp) {
    // A second call replaces the first follow-up; the two kinds sit in separate slots.
    if (playback) playback->ifHeard = std::move(followUp);
    return *this;
}

Channel& Channel::thenEvenIfSilent(std::function<void()> followUp) {
    if (playback) playback->evenIfSilent = std::move(followUp);
    return *this;
}

void Channel::stop() {
    if (playback) playback->end();
}

bool Channel::playing() const {
    return playback && playback->live() && playback->speaker;
}

Millis Channel::position() const {
    return playback ? playback->position : Millis();
}

Millis Channel::length() const {
    return playback ? playback->length : Millis();
}

}  // namespace vombu
