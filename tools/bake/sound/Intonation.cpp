#include "bake/sound/Intonation.hpp"

#include <algorithm>
#include <sstream>

#include "bake/sound/Sox.hpp"

namespace vombu::bake {
namespace {

using namespace std::chrono_literals;

constexpr Seconds pitchStep = 10ms;  // from one reading of the pitch to the next
constexpr double lowestHertz = 100;  // of any pitch looked for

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
    // A WAV file holds nothing beyond full scale.
    constexpr auto closing = R"(Scale peak: 0.9
Save as WAV file: "out.wav"
)";
    const TemporaryFolder folder;
    runScript(folder, speech, opening + steps + closing);
    return loadWav(folder / "out.wav");
}

// Steps that give the selected speech new timing and pitch. `durations` and `pitches` are lines
// that add points to the tiers of those names; they may use `end`, the speech's length.
std::string resynthesis(const std::string& durations, const std::string& pitches) {
    std::ostringstream steps;
    steps << "end = Get total duration\n"
          << "manipulation = To Manipulation: " << pitchStep.count() << ", " << lowestHertz << ", "
          << highestSpokenHertz << '\n'
          << "durations = Create DurationTier: \"durations\", 0, end\n"
          << durations << "pitches = Create PitchTier: \"pitches\", 0, end\n"
          << pitches << R"(selectObject: manipulation, pitches
Replace pitch tier
selectObject: manipulation, durations
Replace duration tier
selectObject: manipulation
Get resynthesis (overlap-add)
)";
    return steps.str();
}

Seconds spokenAt(Seconds sung, const std::vector<Pin>& pins) {
    const auto after =
        std::ranges::upper_bound(pins.begin() + 1, pins.end() - 1, sung, {}, &Pin::sung);
    const Pin& before = after[-1];
    const double share = (sung - before.sung) / (after->sung - before.sung);
    return before.spoken + share * (after->spoken - before.spoken);
}

// Stretches the speech evenly from each pin to the next.
std::string stretchesBetween(const std::vector<Pin>& pins) {
    constexpr Seconds step{1e-5};  // in which one stretch gives way to the next
    const Seconds from = pins.front().spoken;
    std::ostringstream points;
    points << std::fixed;
    for (auto pin = pins.begin(); pin + 1 != pins.end(); ++pin) {
        const Pin& next = pin[1];
        if (next.spoken == pin->spoken) continue;
        const double stretch = (next.sung - pin->sung) / (next.spoken - pin->spoken);
        for (const Seconds at : {pin->spoken + step, next.spoken - step}) {
            points << "Add point: " << (at - from).count() << ", " << stretch << '\n';
        }
    }
    return points.str();
}

// `pitches`, timed as sung, at the moments of the speech that the pins put there.
std::string pitchesAsSpoken(const std::vector<Pin>& pins, const std::vector<Pitch>& pitches) {
    const Seconds from = pins.front().spoken;
    std::ostringstream points;
    points << std::fixed;
    for (const auto& [sung, hertz] : pitches) {
        points << "Add point: " << (spokenAt(sung, pins) - from).count() << ", " << hertz << '\n';
    }
    return points.str();
}

}  // namespace

Audio enliven(const Audio& speech, double hertz, double lilt) {
    constexpr double samePace = 1;
    std::ostringstream steps;
    steps << "Change gender: " << lowestHertz << ", " << highestSpokenHertz << ", " << formantRatio
          << ", " << hertz << ", " << lilt << ", " << samePace << '\n';
    return runPraat(speech, steps.str());
}

Audio intone(const Audio& speech, Seconds length, const std::vector<double>& hertz) {
    std::ostringstream durations;
    durations << "Add point: 0, " << length.count() << " / end\n";
    std::ostringstream pitches;
    const std::size_t gaps = std::max<std::size_t>(hertz.size(), 2) - 1;
    for (std::size_t i = 0; i < hertz.size(); ++i) {
        pitches << "Add point: end * " << i << " / " << gaps << ", " << hertz[i] << '\n';
    }
    return runPraat(speech, resynthesis(durations.str(), pitches.str()));
}

std::vector<Pitch> trackPitch(const Audio& voice, double highestHertz) {
    std::ostringstream script;
    script << "Read from file: \"in.wav\"\n"
           << "To Pitch: " << pitchStep.count() << ", " << lowestHertz << ", " << highestHertz
           << R"(
frames = Get number of frames
for frame to frames
    time = Get time from frame number: frame
    hertz = Get value in frame: frame, "Hertz"
    if hertz <> undefined
        appendInfoLine: time, " ", hertz
    endif
endfor
)";
    const TemporaryFolder folder;
    std::istringstream in(runScript(folder, voice, script.str()));
    std::vector<Pitch> pitches;
    for (double time = 0, hertz = 0; in >> time >> hertz;) {
        pitches.push_back({Seconds(time), hertz});
    }
    return pitches;
}

Audio setToNotes(const Audio& speech, const std::vector<Pin>& pins,
                 const std::vector<Pitch>& pitches) {
    std::ostringstream part;
    part << std::fixed << "Extract part: " << pins.front().spoken.count() << ", "
         << pins.back().spoken.count() << ", \"rectangular\", 1, \"no\"\n";
    return runPraat(
        speech, part.str() + resynthesis(stretchesBetween(pins), pitchesAsSpoken(pins, pitches)));
}

}  // namespace vombu::bake
