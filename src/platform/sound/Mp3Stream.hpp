#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "runtime/Time.hpp"

namespace vombu::platform {

// Decodes an MP3 file in memory, bit by bit, without the silence that its encoder put around it.
class Mp3Stream {
public:
    // The bytes must outlive the stream. Throws a LoadError if they are no MP3 file.
    explicit Mp3Stream(std::string_view mp3);
    ~Mp3Stream();

    // Throws a LoadError if the file is cut short, empty or absurdly long.
    static Millis lengthOf(std::string_view mp3);

    int sampleRate() const;
    int channels() const;
    // Fills `samples`, channels interleaved, and gives how many there were; fewer at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace vombu::platform
