/*
 * Synthesises a tone as a sum of sines whose pitch follows a list of frequencies. The phase is
 * added up frame by frame from the pitch of the moment, so the wave stays unbroken while the pitch
 * moves. Both channels get the same value.
 */
#include "bake/sound/Glide.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vombu::bake {
namespace {

using namespace std::chrono_literals;

constexpr Seconds edgeFade = 2ms;  // just long enough not to click
constexpr double edgeFrames = edgeFade.count() * Audio::rate;

// `progress` runs from 0 to just under 1.
double pitchAt(const std::vector<double>& hertz, double progress) {
    // For {200, 400, 300} and a progress of 0.75 the position is 1.5, which gives 350. A single
    // pitch stays constant; the list must not be empty, since size() - 1 would wrap round.
    const double position = progress * static_cast<double>(hertz.size() - 1);
    const auto from = static_cast<std::size_t>(position);
    const auto to = std::min(from + 1, hertz.size() - 1);
    return std::lerp(hertz[from], hertz[to], position - static_cast<double>(from));
}

}  // namespace

Audio glide(Seconds length, const std::vector<double>& hertz,
            const std::vector<double>& harmonics) {
    const int frames = static_cast<int>(length.count() * Audio::rate);
    Audio audio;
    double phase = 0;
    for (int frame = 0; frame < frames; ++frame) {
        phase += 2 * std::numbers::pi * pitchAt(hertz, double(frame) / frames) / Audio::rate;
        double sample = 0;
        for (int partial = 1; const double strength : harmonics) {
            sample += strength * std::sin(partial++ * phase);
        }
        // Rises from 0 over about the first 88 frames and falls likewise over the last.
        sample *= std::min(1.0, std::min(frame, frames - frame) / edgeFrames);
        audio.samples.insert(audio.samples.end(), Audio::channels, static_cast<float>(sample));
    }
    return audio;
}

}  // namespace vombu::bake
