#include "bake/sound/Intonation.hpp"

#include <algorithm>
#include <sstream>

#include "bake/sound/Sox.hpp"

namespace vombu::bake {
namespace {

constexpr auto pitchSearch = "100, 400";  // Hz

// Of the ratios tried, PocketSphinx understood this one best.
constexpr double formantRatio = 0.9;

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
    saveWav(speech, folder / "in.wav");
    writeFile(folder / "steps.praat", opening + steps + closing);
    runTool(folder, {"praat_nogui", "--no-pref-files", "--no-plugins", "--run", "steps.praat"});
    return loadWav(folder / "out.wav");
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
    steps << R"(selectObject: manipulation, pitches
Replace pitch tier
selectObject: manipulation, durations
Replace duration tier
selectObject: manipulation
Get resynthesis (overlap-add)
)";
    return runPraat(speech, steps.str());
}

}  // namespace vombu::bake
