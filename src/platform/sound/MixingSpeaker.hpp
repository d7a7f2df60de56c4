#pragma once

#include "platform/sound/SilentSpeaker.hpp"

namespace vombu::platform {

// Streams any number of sounds to the default sound device, mixed as they play. Until it is
// connected to one, it stays silent.
class MixingSpeaker final : public SilentSpeaker {
public:
    MixingSpeaker();
    ~MixingSpeaker() override;

    // Opens the device, which can take a while, and says whether there is one.
    bool connect();

    void start(VoiceId voice, std::shared_ptr<const std::string> mp3, Repeat repeat) override;
    void stop(VoiceId voice) override;
    // Decodes ahead, for about a second: call it on every tick.
    void refill();

private:
    struct Output;
    class Voice;

    std::unique_ptr<Output> output;  // with the voices that it is playing
};

}  // namespace vombu::platform
