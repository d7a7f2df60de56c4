#include "bake/sound/Score.hpp"

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "bake/sound/Tool.hpp"
#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

constexpr auto soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double ticksPerBeat = 480;
constexpr long ticksPerSixteenth = 120;

// What decides how long a MIDI file plays.
struct Timing {
    std::map<long, Seconds> beatFromTick;
    std::set<long> trackEnds;  // in ticks
};

void writeMidi(const TemporaryFolder& folder, const std::string& abc) {
    writeFile(folder / "tune.abc", abc);
    const std::string printed = runTool(folder, {"abc2midi", "tune.abc", "-o", "tune.mid"});
    if (printed.find("Error") != std::string::npos ||
        printed.find("Warning") != std::string::npos) {
        throw BakeError("abc2midi", printed);
    }
}

Timing readTiming(const TemporaryFolder& folder) {
    static const std::regex tempo(R"(^Time=(\d+) +Tempo.*=(\d+))");
    static const std::regex trackEnd(R"(^Time=(\d+) +Meta event, end of track)");
    Timing timing;
    std::istringstream events(runTool(folder, {"mftext", "tune.mid"}));
    std::smatch match;
    for (std::string event; std::getline(events, event);) {
        if (std::regex_search(event, match, tempo)) {
            timing.beatFromTick[std::stol(match[1])] =
                std::chrono::microseconds(std::stol(match[2]));
        } else if (std::regex_search(event, match, trackEnd)) {
            // abc2midi ends each track a few ticks after its last bar line.
            timing.trackEnds.insert(std::stol(match[1]) / ticksPerSixteenth * ticksPerSixteenth);
        }
    }
    return timing;
}

Seconds lengthOf(const Timing& timing) {
    if (timing.trackEnds.size() != 1) throw BakeError("abc2midi", "the voices do not end together");
    Seconds length{};
    long until = *timing.trackEnds.begin();
    for (auto tempo = timing.beatFromTick.rbegin(); tempo != timing.beatFromTick.rend(); ++tempo) {
        length += tempo->second * (static_cast<double>(until - tempo->first) / ticksPerBeat);
        until = tempo->first;
    }
    return length;
}

Audio playMidi(const TemporaryFolder& folder) {
    // Unpacking the whole soundfont takes seconds, and the default piano alone more than one.
    // Loaded like this, with no reset, only the instruments that the tune names are unpacked.
    writeFile(folder / "setup.txt", std::string("load ") + soundfont + " 0\n");
    Words command{"fluidsynth", "-niq", "-f", "setup.txt", "-r", std::to_string(Audio::rate),
                  "-T",         "raw",  "-O", "float",     "-F", "tune.raw"};
    for (const auto* setting :
         {"synth.default-soundfont=", "synth.dynamic-sample-loading=1", "player.reset-synth=0",
          "synth.lock-memory=0", "synth.chorus.active=0", "synth.reverb.room-size=0.5",
          "synth.reverb.damp=0.4", "synth.reverb.width=0.8", "synth.reverb.level=0.7"}) {
        command.insert(command.end(), {"-o", setting});
    }
    command.emplace_back("tune.mid");
    const std::string printed = runTool(folder, command);
    if (printed.find("fluidsynth:") != std::string::npos) throw BakeError("fluidsynth", printed);
    return Audio::load(folder / "tune.raw");
}

}  // namespace

Performance perform(const std::string& abc) {
    const TemporaryFolder folder;
    writeMidi(folder, abc);
    const Seconds length = lengthOf(readTiming(folder));
    return {playMidi(folder), length};
}

}  // namespace vombu::bake
