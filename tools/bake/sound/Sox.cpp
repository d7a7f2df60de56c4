/*
 * Runs SoX to make, change and convert sound. The functions exchange audio with it through raw
 * files in a temporary folder, except where a WAV file takes the place of one side. They all go
 * through runSox(), which joins the parts of the command in SoX's order: input, output, effects.
 */
#include "bake/sound/Sox.hpp"

#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

using namespace std::chrono_literals;

// SoX works in integers, so a filter that boosts needs room.
constexpr Decibels workingPeak = -24;

// A raw file has no header, so its format must stand before its name, for reading and writing
// alike.
Words rawFile(const std::string& name) {
    return {"-t", "f32", "-r", std::to_string(Audio::rate), "-c", std::to_string(Audio::channels),
            name};
}

void runSox(const TemporaryFolder& folder, std::initializer_list<Words> parts) {
    Words command{"sox", "-R", "--no-dither"};  // -R: the same noise every time
    for (const auto& part : parts) command.insert(command.end(), part.begin(), part.end());
    const std::string printed = runTool(folder, command);
    // SoX only warns of clipping and still reports success, so what it printed has to be searched.
    if (printed.find("clipped") != std::string::npos) throw BakeError("sox", printed);
}

// Reverb stops with its input, so it is given silence to ring on in.
Words withRoomForReverb(const Words& effects) {
    constexpr Seconds reverbTail = 2s;
    Words chain;
    for (const auto& word : effects) {
        // {"reverb", "40"} becomes {"pad", "0", "2.000000", "reverb", "40"}.
        if (word == "reverb") chain.insert(chain.end(), {"pad", "0", soxTime(reverbTail)});
        chain.push_back(word);
    }
    return chain;
}

}  // namespace

std::string soxTime(Seconds time) {
    return std::to_string(time.count());
}

Audio synthesise(const Words& chain) {
    const TemporaryFolder folder;
    const Words nothing{"-r", std::to_string(Audio::rate), "-c", "1", "-n"};
    runSox(folder, {nothing, rawFile("out"), {"synth"}, chain});
    return Audio::load(folder / "out");
}

Audio applyEffects(Audio audio, const Words& effects) {
    if (effects.empty()) return audio;
    const TemporaryFolder folder;
    // Leaves 24 dB for boosts before clipping would stop the bake.
    audio.setPeak(workingPeak);
    audio.save(folder / "in");
    runSox(folder, {rawFile("in"), rawFile("out"), withRoomForReverb(effects)});
    return Audio::load(folder / "out");
}

// The path is made absolute, here and in saveWav(), because SoX runs in the temporary folder and
// would look for a relative one there.
Audio loadWav(const fs::path& file) {
    const TemporaryFolder folder;
    // Halved, since changing the rate can overshoot.
    runSox(folder, {{"-v", "0.5", fs::absolute(file)}, rawFile("out")});
    return Audio::load(folder / "out");
}

void saveWav(const Audio& audio, const fs::path& file) {
    const TemporaryFolder folder;
    audio.save(folder / "in");
    runSox(folder, {rawFile("in"), {"-c", "1", "-b", "16", "-e", "signed", fs::absolute(file)}});
}

}  // namespace vombu::bake
