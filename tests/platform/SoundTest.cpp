#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <thread>

#include "platform/sound/MixingSpeaker.hpp"
#include "runtime/Errors.hpp"
#include "support/Sketch.hpp"

namespace vombu::platform {
namespace {

constexpr int rate = 44100;
constexpr int window = rate / 100;

// For each hundredth of a second of a 16-bit mono WAV file, how strong that pitch is in it.
std::vector<double> levelsOf(const std::string& wav, double hertz) {
    std::vector<std::int16_t> samples((wav.size() - wav.find("data") - 8) / 2);
    std::memcpy(samples.data(), wav.data() + wav.find("data") + 8, samples.size() * 2);
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        std::complex<double> sum;
        for (int at = 0; at < window; ++at) {
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * at / rate) *
                   (samples[start + at] / 32768.0);
        }
        levels.push_back(2 * std::abs(sum) / window);
    }
    return levels;
}

TEST(Speaker, MixesASoundWithALoopThatHasNoGap) {
    const test::TemporaryFolder folder;
    const test::fs::path wav = folder / "mixed.wav";
    bake::writeFile(
        folder / "alsoft.conf",
        "drivers=wave\nchannels=mono\nsample-type=int16\nfrequency=44100\n[wave]\nfile=" +
            wav.string() + "\n");
    setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    const auto music = std::make_shared<std::string>(test::tone(300ms, 500));
    const auto word = std::make_shared<std::string>(test::tone(400ms, 2000));
    {
        MixingSpeaker speaker;
        ASSERT_TRUE(speaker.connect());
        speaker.start(1, music, Repeat::forever);
        speaker.start(2, word, Repeat::once);
        do {
            speaker.refill();
            std::this_thread::sleep_for(2ms);
        } while (test::fs::file_size(wav) < 2 * rate * sizeof(std::int16_t));
    }

    const auto loud = [](double level) { return level > 0.15; };
    EXPECT_NEAR(std::ranges::count_if(levelsOf(bake::readFile(wav), 2000), loud), 40, 2);
    const auto loop = levelsOf(bake::readFile(wav), 500);
    const auto start = std::ranges::find_if(loop, loud);
    EXPECT_GT(std::find_if_not(start, loop.end(), loud) - start, 120);
}

TEST(Mp3, ThatIsBrokenOrAbsurdIsRefused) {
    const std::string mp3 = test::tone(1s);
    std::string endless;
    // Without the first frame, in which the encoder says how long the sound is.
    const std::string frames = mp3.substr(mp3.find("\xff\xfb", 4));
    for (int second = 0; second < 1500; ++second) endless += frames;

    EXPECT_EQ(Mp3Stream::lengthOf(mp3), 1s);
    for (const std::string& bad :
         {std::string(), std::string("<html>Not found</html>"), std::string(1 << 20, '\xff'),
          mp3.substr(0, 40), mp3.substr(0, mp3.size() / 2), endless}) {
        EXPECT_THROW(Mp3Stream::lengthOf(bad), LoadError) << bad.size() << " bytes";
    }
}

}  // namespace
}  // namespace vombu::platform
