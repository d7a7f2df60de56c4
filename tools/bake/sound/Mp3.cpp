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

}  // namespace vombu::bake
