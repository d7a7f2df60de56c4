#include "platform/sound/MixingSpeaker.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <vector>

#include "platform/Owned.hpp"

namespace vombu::platform {
namespace {

// What the device is asked for. It may give another rate or layout, which each voice converts to.
constexpr int usualRate = 44100;
constexpr int usualChannels = 2;
// Sample frames that the device takes at a time, about 23 ms: how long a new sound waits.
constexpr int framesPerCall = 1024;

// Decoded ahead of the device, so that a long frame leaves no gap; a little at a time, so that
// no frame does much of it.
constexpr Millis decodedAhead = 500ms;
constexpr Millis decodedAtATime = 250ms;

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

int bytesIn(Millis length, const SDL_AudioSpec& spec) {
    const auto frames = static_cast<int>(spec.freq * (length / 1s));
    return frames * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8;
}

// While it is held, the device's thread leaves the voices alone.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device;
};

}  // namespace

struct MixingSpeaker::Output {
    Output() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        const SDL_AudioSpec wanted{.freq = usualRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = usualChannels,
                                   .samples = framesPerCall,
                                   .callback = mix,
                                   .userdata = this};
        device =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        scratch.resize(spec.size);
    }
    ~Output() {
        if (device != 0) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // On the device's thread, which holds the lock.
    static void SDLCALL mix(void* output, Uint8* samples, int length);

    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec spec{};
    std::vector<Uint8> scratch;  // one call's worth
    std::map<VoiceId, std::unique_ptr<Voice>> voices;
};

// A sound on its way to the device, in the device's format.
class MixingSpeaker::Voice {
public:
    Voice(std::shared_ptr<const std::string> file, Repeat repeat, const SDL_AudioSpec& device)
        : mp3(std::move(file)),
          stream(*mp3),
          repeat(repeat),
          converted(SDL_NewAudioStream(AUDIO_S16SYS, stream.channels(), stream.sampleRate(),
                                       device.format, device.channels, device.freq)),
          enough(bytesIn(decodedAhead, device)) {}

    // Says whether there is anything left to hear.
    bool refill(SDL_AudioDeviceID device) {
        while (converted && !decoded && available(device) < enough) decodeMore(device);
        return converted && available(device) > 0;
    }

    // On the device's thread. Gives how many bytes it could.
    int take(std::span<Uint8> into) const {
        return SDL_AudioStreamGet(converted.get(), into.data(), static_cast<int>(into.size()));
    }

private:
    int available(SDL_AudioDeviceID device) const {
        const DeviceLock lock(device);
        return SDL_AudioStreamAvailable(converted.get());
    }

    // The decoding is done outside the lock, so that it keeps the device waiting for nothing.
    void decodeMore(SDL_AudioDeviceID device) {
        std::vector<std::int16_t> samples(
            static_cast<std::size_t>(stream.sampleRate() * (decodedAtATime / 1s)) *
            stream.channels());
        std::size_t count = stream.read(samples);
        if (count < samples.size() && repeat == Repeat::forever) {
            stream.rewind();
            count += stream.read(std::span(samples).subspan(count));
        }
        decoded = count == 0;
        const DeviceLock lock(device);
        const int bytes = static_cast<int>(count * sizeof(std::int16_t));
        if (bytes > 0) SDL_AudioStreamPut(converted.get(), samples.data(), bytes);
        if (decoded) SDL_AudioStreamFlush(converted.get());
    }

    std::shared_ptr<const std::string> mp3;
    Mp3Stream stream;
    Repeat repeat;
    Owned<SDL_AudioStream, SDL_FreeAudioStream> converted;
    int enough;            // bytes
    bool decoded = false;  // to the end, and it is not to be repeated
};

void SDLCALL MixingSpeaker::Output::mix(void* output, Uint8* samples, int length) {
    auto& self = *static_cast<Output*>(output);
    SDL_memset(samples, self.spec.silence, length);
    const std::span scratch(self.scratch.data(),
                            std::min<std::size_t>(length, self.scratch.size()));
    for (const auto& [id, voice] : self.voices) {
        const int taken = voice->take(scratch);
        if (taken > 0) {
            SDL_MixAudioFormat(samples, scratch.data(), self.spec.format, taken, SDL_MIX_MAXVOLUME);
        }
    }
}

MixingSpeaker::MixingSpeaker() = default;
MixingSpeaker::~MixingSpeaker() = default;

bool MixingSpeaker::connect() {
    const MutedStderr muted;
    output = std::make_unique<Output>();
    if (output->device == 0) {
        output.reset();
        return false;
    }
    SDL_PauseAudioDevice(output->device, 0);
    return true;
}

void MixingSpeaker::start(VoiceId voice, std::shared_ptr<const std::string> mp3, Repeat repeat) {
    if (!output) return;
    auto starting = std::make_unique<Voice>(std::move(mp3), repeat, output->spec);
    starting->refill(output->device);
    const DeviceLock lock(output->device);
    output->voices[voice] = std::move(starting);
}

void MixingSpeaker::stop(VoiceId voice) {
    if (!output) return;
    std::unique_ptr<Voice> stopped;
    {
        const DeviceLock lock(output->device);
        const auto found = output->voices.find(voice);
        if (found == output->voices.end()) return;
        stopped = std::move(found->second);
        output->voices.erase(found);
    }
}

void MixingSpeaker::refill() {
    if (!output) return;
    std::vector<VoiceId> finished;
    for (const auto& [id, voice] : output->voices) {
        if (!voice->refill(output->device)) finished.push_back(id);
    }
    for (const VoiceId id : finished) stop(id);
}

}  // namespace vombu::platform
