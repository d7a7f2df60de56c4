#pragma once

#include "platform/sound/Mp3Stream.hpp"
#include "runtime/world/Speaker.hpp"

namespace vombu::platform {

// Knows how long every sound is, and plays none.
class SilentSpeaker : public Speaker {
public:
    Millis measure(const std::string& mp3) const override { return Mp3Stream::lengthOf(mp3); }
    void start(VoiceId, std::shared_ptr<const std::string>, Repeat) override {}
    void stop(VoiceId) override {}
};

}  // namespace vombu::platform
