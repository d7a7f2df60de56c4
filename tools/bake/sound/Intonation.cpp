#include "bake/sound/Intonation.hpp"

#include <algorithm>
#include <sstream>

#include "bake/sound/Sox.hpp"

namespace vombu::bake {
namespace {

// Overlap-add draws random numbers in voiceless stretches, hence the seed.
constexpr auto opening = R"(random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: "in.wav"
end = Get total duration
manipulation = To Manipulation: 0.01, 100, 400
durations = Create DurationTier: "durations", 0, end
Add point: 0, length / end
pitches = Create PitchTier: "pitches", 0, end
)";

constexpr auto closing = R"(selectObject: manipulation, pitches
Replace pitch tier
selectObject: manipulation, durations
Replace duration tier
selectObject: manipulation
Get resynthesis (overlap-add)
Scale peak: 0.9
Save as WAV file: "out.wav"
)";

}  // namespace

Audio intone(const Audio& speech, Seconds length, const std::vector<double>& hertz) {
    std::ostringstream script;
    script << "length = " << length.count() << '\n' << opening;
    const std::size_t steps = std::max<std::size_t>(hertz.size(), 2) - 1;
    for (std::size_t i = 0; i < hertz.size(); ++i) {
        script << "Add point: end * " << i << " / " << steps << ", " << hertz[i] << '\n';
    }
    script << closing;

    const TemporaryFolder folder;
    saveWav(speech, folder / "in.wav");
    writeFile(folder / "intone.praat", script.str());
    runTool(folder, {"praat_nogui", "--no-pref-files", "--no-plugins", "--run", "intone.praat"});
    return loadWav(folder / "out.wav");
}

}  // namespace vombu::bake
