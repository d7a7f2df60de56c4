#include "bake/sound/Mp3.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bake/sound/Tool.hpp"
#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

std::string asLittleEndian16(const Audio& audio) {
    std::string bytes;
    bytes.reserve(2 * audio.samples.size());
    for (const float sample : audio.samples) {
        const long value = std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
        bytes += static_cast<char>(value & 0xff);
        bytes += static_cast<char>(value >> 8 & 0xff);
    }
    return bytes;
}

std::string bigEndian(unsigned value, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(value >> 8 * size & 0xff);
    return bytes;
}

unsigned crc16(const std::string& bytes) {
    constexpr unsigned polynomial = 0xa001;
    unsigned crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? polynomial : 0);
    }
    return crc;
}

// LAME's header, in the first frame, says how many samples a decoder is to drop at either end.
void dropFromBothEnds(std::string& mp3, unsigned frames) {
    constexpr std::size_t countsOffset = 21;  // two of 12 bits each
    constexpr std::size_t checksumOffset = 34;
    const std::size_t header = mp3.find("LAME");
    if (header == std::string::npos) throw BakeError("lame", "wrote no gapless header");

    unsigned counts = 0;
    for (const unsigned char byte : mp3.substr(header + countsOffset, 3)) {
        counts = counts << 8 | byte;
    }
    counts += frames << 12 | frames;
    mp3.replace(header + countsOffset, 3, bigEndian(counts, 3));
    mp3.replace(header + checksumOffset, 2,
                bigEndian(crc16(mp3.substr(0, header + checksumOffset)), 2));
}

}  // namespace

std::string encodeMp3(const Audio& audio) {
    const TemporaryFolder folder;
    writeFile(folder / "in.raw", asLittleEndian16(audio));
    const std::string kilohertz = std::to_string(Audio::rate / 1000.0);
    runTool(folder, {"lame", "--quiet", "--noreplaygain", "-r", "--little-endian", "-s", kilohertz,
                     "--resample", kilohertz, "-m", "j", "-V", "5", "in.raw", "out.mp3"});
    std::string bytes = readFile(folder / "out.mp3");
    if (bytes.empty()) throw BakeError("lame", "wrote nothing");
    return bytes;
}

// An encoder takes the ends of its input for jumps to silence, and smears them into a faint click.
// So it is given the loop with a little of the turns before and after, which the decoder drops.
std::string encodeLoopingMp3(const Audio& loop) {
    constexpr std::size_t marginFrames = 1152;  // as many as one MP3 frame holds
    constexpr std::size_t margin = marginFrames * Audio::channels;
    const std::size_t size = loop.samples.size();
    Audio wider{std::vector<float>(size + 2 * margin)};
    for (std::size_t i = 0; i < wider.samples.size(); ++i) {
        wider.samples[i] = loop.samples[(i + size - margin % size) % size];
    }
    std::string mp3 = encodeMp3(wider);
    dropFromBothEnds(mp3, marginFrames);
    return mp3;
}

}  // namespace vombu::bake
