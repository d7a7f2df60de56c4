#include "platform/sound/MixingSpeaker.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "platform/Owned.hpp"

namespace vombu::platform {
namespace {

// Room for effects would be set aside in each of the mixer's many voices.
constexpr std::array<ALCint, 3> noEffects{ALC_MAX_AUXILIARY_SENDS, 0, 0};

// Looking for a device makes the system's sound libraries print a screenful when there is none.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = dup(STDERR_FILENO);
};

}  // namespace

struct MixingSpeaker::Output {
    ~Output() { alcMakeContextCurrent(nullptr); }

    Owned<ALCdevice, alcCloseDevice> device{alcOpenDevice(nullptr)};
    Owned<ALCcontext, alcDestroyContext> context{
        device ? alcCreateContext(device.get(), noEffects.data()) : nullptr};
};

class MixingSpeaker::Voice {
public:
    Voice(std::shared_ptr<const std::string> file, Repeat repeat)
        : mp3(std::move(file)), stream(*mp3), repeat(repeat) {
        alGenSources(1, &source);
        alGenBuffers(buffers.size(), buffers.data());
        idle.assign(buffers.begin(), buffers.end());
    }

    ~Voice() {
        alDeleteSources(1, &source);
        alDeleteBuffers(buffers.size(), buffers.data());
    }

    // Says whether there is anything left to hear. One buffer a call spreads the decoding out.
    bool refill() {
        // Asked first: a source that stops later on has played no buffer that is still queued.
        const bool stopped = state(AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint played = state(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
        }
        if (!idle.empty()) queueMore();
        if (state(AL_BUFFERS_QUEUED) == 0) return false;
        if (stopped) alSourcePlay(source);
        return true;
    }

private:
    static constexpr int buffersPerSecond = 4;

    ALint state(ALenum which) const {
        ALint value = 0;
        alGetSourcei(source, which, &value);
        return value;
    }

    void queueMore() {
        std::vector<std::int16_t> samples(stream.sampleRate() / buffersPerSecond *
                                          stream.channels());
        std::size_t count = stream.read(samples);
        if (count < samples.size() && repeat == Repeat::forever) {
            stream.rewind();
            count += stream.read(std::span(samples).subspan(count));
        }
        if (count == 0) return;
        alBufferData(idle.back(), stream.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), count * sizeof(std::int16_t), stream.sampleRate());
        alSourceQueueBuffers(source, 1, &idle.back());
        idle.pop_back();
    }

    std::shared_ptr<const std::string> mp3;
    Mp3Stream stream;
    Repeat repeat;
    ALuint source = 0;
    std::array<ALuint, buffersPerSecond> buffers{};
    std::vector<ALuint> idle;
};

MixingSpeaker::MixingSpeaker() = default;
MixingSpeaker::~MixingSpeaker() = default;

bool MixingSpeaker::connect() {
    const MutedStderr muted;
    output = std::make_unique<Output>();
    if (!output->context || !alcMakeContextCurrent(output->context.get())) output.reset();
    return output != nullptr;
}

void MixingSpeaker::start(VoiceId voice, std::shared_ptr<const std::string> mp3, Repeat repeat) {
    if (!output) return;
    voices[voice] = std::make_unique<Voice>(std::move(mp3), repeat);
    voices[voice]->refill();
}

void MixingSpeaker::stop(VoiceId voice) {
    voices.erase(voice);
}

void MixingSpeaker::refill() {
    std::erase_if(voices, [](const auto& voice) { return !voice.second->refill(); });
}

}  // namespace vombu::platform
