#pragma once

#include <map>

#include "runtime/World.hpp"
#include "runtime/detail/ErrorTrap.hpp"
#include "runtime/world/Speaker.hpp"

namespace vombu::detail {

struct Playback : Registration {
    void cutShort() override;

    std::string path;
    Repeat repeat = Repeat::once;
    Millis start{}, length{}, position{};
    Speaker* speaker = nullptr;  // while it can be heard
    Speaker::VoiceId voice = 0;
    std::function<void()> ifHeard, evenIfSilent;
};

// Loads sounds and follows them on the stage's clock, so they end with or without a speaker.
class SoundBoard {
public:
    struct Sound {
        std::shared_ptr<const std::string> mp3;
        Millis length;
    };

    SoundBoard(const World& world, ErrorTrap& errors) : world(world), errors(errors) {}

    // None if it cannot be loaded.
    const Sound* load(const File& file);
    void start(const std::shared_ptr<Playback>& playback, const File& file, Millis now);
    void update(Millis now);
    void stopAll();
    void silenceAll();
    std::size_t playingCount() const { return playbacks.live().size(); }

private:
    void finish(Playback& playback);

    World world;
    ErrorTrap& errors;
    std::map<std::pair<File::Root, std::string>, Sound> loaded;
    Roster<Playback> playbacks;
    Speaker::VoiceId lastVoice = 0;
};

}  // namespace vombu::detail
