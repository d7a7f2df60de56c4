#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Time.hpp"

namespace vombu {

enum class Repeat { once, forever };

// Makes sounds heard. Where a sound is and when it ends is the stage's business.
class Speaker {
public:
    using VoiceId = std::uint64_t;

    virtual ~Speaker() = default;

    // Throws a LoadError if the bytes are no sound.
    virtual Millis measure(const std::string& mp3) const = 0;
    virtual void start(VoiceId voice, std::shared_ptr<const std::string> mp3, Repeat repeat) = 0;
    virtual void stop(VoiceId voice) = 0;
};

}  // namespace vombu
