/*
 * Decodes a whole MP3 into float samples, block by block, and reports a test failure if its rate
 * or channel count is not the bake's.
 */
#include "Decode.hpp"

#include <gtest/gtest.h>

#include <array>

#include "platform/sound/Mp3Stream.hpp"

namespace vombu::test {

bake::Audio decode(const std::string& mp3) {
    platform::Mp3Stream stream(mp3);
    EXPECT_EQ(stream.sampleRate(), bake::Audio::rate);
    EXPECT_EQ(stream.channels(), bake::Audio::channels);
    bake::Audio audio;
    std::array<std::int16_t, 8192> block{};
    // A count of 0 ends the loop; a shorter block adds only the samples it holds.
    while (const std::size_t count = stream.read(block)) {
        for (const auto sample : std::span(block).first(count)) {
            audio.samples.push_back(static_cast<float>(sample) / INT16_MAX);
        }
    }
    return audio;
}

}  // namespace vombu::test
