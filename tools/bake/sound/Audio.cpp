/*
 * Measures and edits stereo sound held as one vector of interleaved floats. Offsets are counted in
 * samples, not frames, but samplesIn and fadeEdge give whole frames, which keeps left and right in
 * their places. Levels in decibels pass through factorOf to become multipliers. Nothing here
 * clips, so a mix may pass full scale until limit or setPeak brings it down.
 */
#include "bake/sound/Audio.hpp"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace vombu::bake {
namespace {

using namespace std::chrono_literals;

// Below the peak. The first is low enough to keep the "f" of "five".
constexpr Decibels startThreshold = -44;
// Lower than at the start, so that more of a dying sound is kept.
constexpr Decibels endThreshold = -48;
constexpr Seconds startFade = 8ms;
constexpr Seconds endFade = 30ms;
constexpr Seconds loudnessWindow = 400ms;
constexpr Seconds limiterRamp = 120ms;  // from silence to full gain

std::ptrdiff_t samplesIn(Seconds time) {
    return std::lround(time.count() * Audio::rate) * Audio::channels;
}

float factorOf(Decibels gain) {
    return static_cast<float>(std::pow(10, gain / 20));
}

// The number of samples from `edge` that are not worth keeping. Those that are kept before the
// sound reaches `threshold` are faded in. Reverse iterators do the same for the end.
template <class Iterator>
std::ptrdiff_t fadeEdge(Iterator edge, Iterator end, Decibels threshold, Seconds fade) {
    // The quiet stretch is rounded down to a whole frame: a sound first heard at sample 7 has 6
    // quiet ones.
    const auto audible = [limit = factorOf(threshold)](float s) { return std::abs(s) >= limit; };
    const auto quiet =
        (std::find_if(edge, end, audible) - edge) / Audio::channels * Audio::channels;
    // With 1000 quiet samples and a fade of 8 ms, which is 706 samples, the first 294 go and the
    // rest rise from 0. If fewer are quiet than the fade is long, the fade shrinks and nothing
    // goes.
    const auto faded = std::min(quiet, samplesIn(fade));
    for (std::ptrdiff_t i = 0; i < faded; ++i) edge[quiet - faded + i] *= float(i) / float(faded);
    return quiet - faded;
}

}  // namespace

Audio Audio::load(const fs::path& file) {
    const std::string bytes = readFile(file);
    Audio audio{std::vector<float>(bytes.size() / sizeof(float))};
    if (audio.samples.empty()) throw std::runtime_error("is empty");
    std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
    return audio;
}

void Audio::save(const fs::path& file) const {
    writeFile(file,
              {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

Seconds Audio::length() const {
    return Seconds(static_cast<double>(samples.size()) / channels / rate);
}

// Silence gives minus infinity, which setPeak refuses and which makes trim keep everything.
Decibels Audio::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return 20 * std::log10(static_cast<double>(highest));
}

Decibels Audio::loudness() const {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(channels, rate, EBUR128_MODE_I));
    if (!meter) throw std::bad_alloc();

    // The meter reports nothing for less than one window.
    std::vector<float> heard = samples;
    heard.resize(std::max(std::ssize(heard), samplesIn(loudnessWindow)));
    ebur128_add_frames_float(meter.get(), heard.data(), heard.size() / channels);
    double level = 0;
    ebur128_loudness_global(meter.get(), &level);
    return level;
}

void Audio::amplify(Decibels gain) {
    const float factor = factorOf(gain);
    for (float& sample : samples) sample *= factor;
}

void Audio::setPeak(Decibels level) {
    constexpr Decibels silence = -90;
    const Decibels now = peak();
    if (now < silence) throw std::runtime_error("is silent");
    amplify(level - now);
}

// `start` must not be negative, since the offset is unsigned. The sound grows if the other one
// ends later, and never shrinks.
void Audio::mixIn(const Audio& other, Seconds start) {
    const std::size_t offset = samplesIn(start);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Audio::limit(Decibels ceiling) {
    const float highest = factorOf(ceiling);
    const float step = 1.0F / static_cast<float>(samplesIn(limiterRamp));
    std::vector<float> gains;
    gains.reserve(samples.size());
    float gain = 1;
    for (const float sample : samples) {
        // Falls at once to what this sample needs, but climbs back by one step a sample. With a
        // ceiling of half scale, a sample at 1 sets the gain to 0.5, and the way back to 1 takes
        // 5292 samples, or 60 ms.
        gain = std::min(gain + step, highest / std::max(std::abs(sample), highest));
        gains.push_back(gain);
    }
    // Backwards, so that the gain also ramps down ahead of each peak.
    for (std::size_t i = samples.size(); i-- > 0;) {
        // Never above the gain found going forwards, so the ceiling still holds.
        gain = std::min(gain + step, gains[i]);
        samples[i] *= gain;
    }
}

// Both thresholds are relative to the peak, so each cut stops short of the loudest sample and the
// two cannot overlap.
void Audio::trim() {
    const Decibels top = peak();
    const auto head = fadeEdge(samples.begin(), samples.end(), top + startThreshold, startFade);
    const auto tail = fadeEdge(samples.rbegin(), samples.rend(), top + endThreshold, endFade);
    samples = {samples.begin() + head, samples.end() - tail};
}

// A sound of 5 s with a period of 2 s ends up in three layers; one shorter than the period is
// followed by silence.
void Audio::foldIntoLoop(Seconds period) {
    std::vector<float> loop(samplesIn(period));
    if (loop.empty()) throw std::runtime_error("loops after no time at all");
    for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
    samples = std::move(loop);
}

}  // namespace vombu::bake
