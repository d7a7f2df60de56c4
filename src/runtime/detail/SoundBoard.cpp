#include "runtime/detail/SoundBoard.hpp"

#include "runtime/Errors.hpp"
#include "runtime/world/Files.hpp"

namespace vombu::detail {

constexpr std::size_t maxSoundBytes = 16 << 20;

void Playback::cutShort() {
    if (speaker) std::exchange(speaker, nullptr)->stop(voice);
}

const SoundBoard::Sound* SoundBoard::load(const File& file) {
    const std::pair key(file.root, file.path);
    if (const auto found = loaded.find(key); found != loaded.end()) return &found->second;
    try {
        auto mp3 = std::make_shared<const std::string>(world.files.read(file, maxSoundBytes));
        const Millis length = world.speaker.measure(*mp3);
        return &(loaded[key] = {std::move(mp3), length});
    } catch (const LoadError&) {
        world.journal.sound(file.path, false);
        return nullptr;
    }
}

void SoundBoard::start(const std::shared_ptr<Playback>& playback, const File& file, Millis now) {
    playbacks.add(playback);
    const Sound* sound = load(file);
    if (!sound) return;
    playback->path = file.path;
    playback->start = now;
    playback->length = sound->length;
    playback->speaker = &world.speaker;
    playback->voice = ++lastVoice;
    world.speaker.start(playback->voice, sound->mp3, playback->repeat);
    world.journal.sound(file.path, true);
}

void SoundBoard::update(Millis now) {
    playbacks.forEach([&](Playback& playback) {
        if (!playback.speaker) return finish(playback);
        if (hasCome(playback.start + playback.length, now)) {
            if (playback.repeat == Repeat::once) return finish(playback);
            playback.start += playback.length;
            world.journal.sound(playback.path, true);
        }
        playback.position = std::clamp(now - playback.start, Millis(), playback.length);
    });
}

void SoundBoard::finish(Playback& playback) {
    // The speaker runs a little behind the clock, so it is left to play the last of the sound.
    if (std::exchange(playback.speaker, nullptr)) {
        playback.position = playback.length;
        errors.call(std::exchange(playback.ifHeard, nullptr));
        if (!playback.live()) return;
    }
    playback.end();
    errors.call(std::exchange(playback.evenIfSilent, nullptr));
}

void SoundBoard::stopAll() {
    playbacks.forEach([](Playback& playback) { playback.end(); });
    // All sound stops whenever the scene changes, which is when other sounds are needed.
    loaded.clear();
}

void SoundBoard::silenceAll() {
    playbacks.forEach([](Playback& playback) { playback.cutShort(); });
}

}  // namespace vombu::detail
