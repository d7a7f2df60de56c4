/*
 * Turns MP3 data into samples and finds where a sound becomes audible, measured against its own
 * peak.
 */
#include "Hearing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sound/Mp3Stream.hpp"

namespace vombu::test {

bake::Audio decode(const std::string& mp3) {
    platform::Mp3Stream stream(mp3);
    EXPECT_EQ(stream.sampleRate(), bake::Audio::rate);
    EXPECT_EQ(stream.channels(), bake::Audio::channels);
    bake::Audio audio;
    std::array<std::int16_t, 8192> block{};
    while (const std::size_t count = stream.read(block)) {
        for (const auto sample : std::span(block).first(count)) {
            audio.samples.push_back(static_cast<float>(sample) / INT16_MAX);
        }
    }
    return audio;
}

bake::Seconds onsetOf(const bake::Audio& audio, bake::Decibels range, bake::Seconds from) {
    // Turns decibels into an amplitude: a peak of -2 and a range of 40 give 10^(-42 / 20), about
    // 0.008.
    const double audible = std::pow(10, (audio.peak() - range) / 20);
    const double samplesPerSecond = bake::Audio::rate * bake::Audio::channels;
    const auto first =
        std::find_if(audio.samples.begin() + std::lround(from.count() * samplesPerSecond),
                     audio.samples.end(), [&](float sample) { return std::abs(sample) > audible; });
    // Counted from the start of the audio, not from where the search began. If nothing is loud
    // enough, this is the full length.
    return bake::Seconds((first - audio.samples.begin()) / samplesPerSecond);
}

}  // namespace vombu::test
