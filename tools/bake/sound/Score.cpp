/*
 * Plays ABC notation through three command-line tools that hand files to each other in one folder.
 * abc2midi writes the MIDI file, mftext lists its events, and fluidsynth renders it to raw
 * samples. The listing is boiled down to an outline, from which come both the length of the tune
 * and the channels that still need an instrument. So the MIDI file has to exist before it is
 * outlined, and the outline before it is played.
 */
#include "bake/sound/Score.hpp"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "bake/sound/Tool.hpp"
#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

constexpr auto soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double ticksPerQuarterNote = 480;
constexpr long ticksPerSixteenth = 120;

// What has to be known of a MIDI file before it is played.
struct Outline {
    std::map<long, Seconds, std::greater<>> quarterNoteFromTick;  // its length, the latest first
    long lastTick = 0;
    std::set<int> channels;  // that have notes, from 1
    std::set<int> channelsWithInstrument;
};

void writeMidi(const TemporaryFolder& folder, const std::string& abc) {
    writeFile(folder / "tune.abc", abc);
    const std::string printed = runTool(folder, {"abc2midi", "tune.abc", "-o", "tune.mid"});
    // Judged by what is printed, so that even a warning stops the tune here.
    if (printed.find("Error") != std::string::npos ||
        printed.find("Warning") != std::string::npos) {
        throw BakeError("abc2midi", printed);
    }
}

// abc2midi puts changes of tempo and the ends of tracks a few ticks late.
long onTheSixteenth(const std::string& tick) {
    // Integer division rounds down: tick 487 becomes 480. A change of tempo between two sixteenths
    // would move back to the earlier one as well.
    return std::stol(tick) / ticksPerSixteenth * ticksPerSixteenth;
}

Outline readOutline(const TemporaryFolder& folder) {
    static const std::regex tempo(R"(^Time=(\d+) +Tempo.*=(\d+))");
    static const std::regex trackEnd(R"(^Time=(\d+) +Meta event, end of track)");
    static const std::regex channelEvent(R"(^Time=\d+ +(Note on|Program), chan=(\d+))");
    Outline outline;
    std::istringstream events(runTool(folder, {"mftext", "tune.mid"}));
    std::smatch match;
    for (std::string event; std::getline(events, event);) {
        if (std::regex_search(event, match, tempo)) {
            // MIDI gives tempo as microseconds per quarter note. Of two changes on the same
            // sixteenth, the later in the listing wins.
            outline.quarterNoteFromTick[onTheSixteenth(match[1])] =
                std::chrono::microseconds(std::stol(match[2]));
        } else if (std::regex_search(event, match, channelEvent)) {
            auto& channels =
                match[1] == "Program" ? outline.channelsWithInstrument : outline.channels;
            channels.insert(std::stoi(match[2]));
        } else if (std::regex_search(event, match, trackEnd)) {
            outline.lastTick = std::max(outline.lastTick, onTheSixteenth(match[1]));
        }
    }
    return outline;
}

Seconds lengthOf(const Outline& outline) {
    long until = outline.lastTick;
    Seconds length{};
    // Walks back from the end, each tempo lasting until the one that follows it. With 0.5 s from
    // tick 0, 1 s from tick 960 and the end at 1920, that is 2 x 1 s + 2 x 0.5 s = 3 s. Ticks
    // before the first tempo add nothing.
    for (const auto& [from, quarterNote] : outline.quarterNoteFromTick) {
        length += quarterNote * (static_cast<double>(until - from) / ticksPerQuarterNote);
        until = from;
    }
    return length;
}

// Unpacking the whole soundfont takes seconds, and the default piano alone more than one. Loaded
// like this, with no reset, only the instruments that the tune plays are unpacked.
std::string setUpCommands(const Outline& outline) {
    std::string commands = std::string("load ") + soundfont + " 0\n";
    for (const int channel : outline.channels) {
        // An instrument chosen in the tune stands. Other channels get program 0, the piano, and
        // are numbered from 0 here, so channel 1 is "prog 0 0".
        if (outline.channelsWithInstrument.contains(channel)) continue;
        commands += "prog " + std::to_string(channel - 1) + " 0\n";
    }
    return commands;
}

Audio playMidi(const TemporaryFolder& folder, const Outline& outline) {
    writeFile(folder / "setup.txt", setUpCommands(outline));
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
    const Outline outline = readOutline(folder);
    const Seconds length = lengthOf(outline);
    return {playMidi(folder, outline), length};
}

}  // namespace vombu::bake
