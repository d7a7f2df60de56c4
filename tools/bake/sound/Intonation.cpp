#include "bake/sound/Intonation.hpp"

#include <algorithm>
#include <sstream>

#include "bake/sound/Sox.hpp"

namespace vombu::bake {
namespace {

constexpr auto pitchSearch = "100, 400";  // Hz

// Of the ratios tried, PocketSphinx understood this one best.
constexpr double formantRatio = 0.9;

// Gives what the script prints. It finds the speech in "in.wav".
std::string runScript(const TemporaryFolder& folder, const Audio& speech,
                      const std::string& script) {
    saveWav(speech, folder / "in.wav");
    writeFile(folder / "steps.praat", script);
    return runTool(folder,
                   {"praat_nogui", "--no-pref-files", "--no-plugins", "--run", "steps.praat"});
}

// `steps` start with the speech selected and leave their result selected.
Audio runPraat(const Audio& speech, const std::string& steps) {
    // Overlap-add draws random numbers in voiceless stretches, hence the seed.
    constexpr auto opening = R"(random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: "in.wav"
)";
    constexpr auto closing = R"(Scale peak: 0.9
Save as WAV file: "out.wav"
)";
    const TemporaryFolder folder;
    runScript(folder, speech, opening + steps + closing);
    return loadWav(folder / "out.wav");
}

// Follows steps that have made `manipulation`, `pitches` and `durations`.
constexpr auto resynthesis = R"(selectObject: manipulation, pitches
Replace pitch tier
selectObject: manipulation, durations
Replace duration tier
selectObject: manipulation
Get resynthesis (overlap-add)
)";

Seconds spokenAt(Seconds sung, const std::vector<Pin>& pins) {
    const auto after =
        std::ranges::upper_bound(pins.begin() + 1, pins.end() - 1, sung, {}, &Pin::sung);
    const Pin& before = after[-1];
    const double share = (sung - before.sung) / (after->sung - before.sung);
    return before.spoken + share * (after->spoken - before.spoken);
}

}  // namespace

Audio enliven(const Audio& speech, double hertz, double lilt) {
    std::ostringstream steps;
    steps << "Change gender: " << pitchSearch << ", " << formantRatio << ", " << hertz << ", "
          << lilt << ", 1\n";
    return runPraat(speech, steps.str());
}

Audio intone(const Audio& speech, Seconds length, const std::vector<double>& hertz) {
    std::ostringstream steps;
    steps << "end = Get total duration\n"
          << "manipulation = To Manipulation: 0.01, " << pitchSearch << '\n'
          << "durations = Create DurationTier: \"durations\", 0, end\n"
          << "Add point: 0, " << length.count() << " / end\n"
          << "pitches = Create PitchTier: \"pitches\", 0, end\n";
    const std::size_t gaps = std::max<std::size_t>(hertz.size(), 2) - 1;
    for (std::size_t i = 0; i < hertz.size(); ++i) {
        steps << "Add point: end * " << i << " / " << gaps << ", " << hertz[i] << '\n';
    }
    return runPraat(speech, steps.str() + resynthesis);
}

std::vector<Pitch> trackPitch(const Audio& voice, double highestHertz) {
    const std::string script = R"(Read from file: "in.wav"
To Pitch: 0.01, 100, )" + std::to_string(highestHertz) +
                               R"(
frames = Get number of frames
for frame to frames
    time = Get time from frame number: frame
    hertz = Get value in frame: frame, "Hertz"
    if hertz <> undefined
        appendInfoLine: time, " ", hertz
    endif
endfor
)";
    std::istringstream in(runScript({}, voice, script));
    std::vector<Pitch> pitches;
    for (double time = 0, hertz = 0; in >> time >> hertz;) {
        pitches.push_back({Seconds(time), hertz});
    }
    return pitches;
}

Audio setToNotes(const Audio& speech, const std::vector<Pin>& pins,
                 const std::vector<Pitch>& pitches) {
    constexpr Seconds step{1e-5};  // in which one stretch gives way to the next
    const Seconds from = pins.front().spoken;
    std::ostringstream steps;
    steps << std::fixed << "Extract part: " << from.count() << ", " << pins.back().spoken.count()
          << ", \"rectangular\", 1, \"no\"\n"
          << "end = Get total duration\n"
          << "manipulation = To Manipulation: 0.01, " << pitchSearch << '\n'
          << "durations = Create DurationTier: \"durations\", 0, end\n";
    for (auto pin = pins.begin(); pin + 1 != pins.end(); ++pin) {
        const Pin& next = pin[1];
        if (next.spoken == pin->spoken) continue;
        const double stretch = (next.sung - pin->sung) / (next.spoken - pin->spoken);
        for (const Seconds at : {pin->spoken + step, next.spoken - step}) {
            steps << "Add point: " << (at - from).count() << ", " << stretch << '\n';
        }
    }
    steps << "pitches = Create PitchTier: \"pitches\", 0, end\n";
    for (const auto& [sung, hertz] : pitches) {
        steps << "Add point: " << (spokenAt(sung, pins) - from).count() << ", " << hertz << '\n';
    }
    return runPraat(speech, steps.str() + resynthesis);
}

}  // namespace vombu::bake
