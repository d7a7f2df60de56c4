/*
 * Checks the mixing speaker by what it really plays. SDL writes its output to a file, and the
 * tests measure how strong each pitch is in every hundredth of a second of it. Each tone has a
 * pitch of its own, so sounds that are mixed can be told apart and their lengths counted in
 * windows. Further tests cover a speaker without a device and the refusal of bad MP3 data.
 */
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
// 441 samples hold 5, 10 or 20 whole waves of 500, 1000 or 2000 Hz, so a steady tone does not show
// up at the pitch of another.
constexpr int window = rate / 100;

// For each hundredth of a second of the left channel of 16-bit stereo samples, how strong that
// pitch is in it.
std::vector<double> levelsOf(const std::string& raw, double hertz) {
    std::vector<std::int16_t> samples(raw.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(std::int16_t));
    std::vector<double> levels;
    for (std::size_t start = 0; start + 2 * window <= samples.size(); start += 2 * window) {
        std::complex<double> sum;
        for (int at = 0; at < window; ++at) {
            // One term of a Fourier transform. The step of 2 skips the right channel.
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * at / rate) *
                   (samples[start + 2 * at] / 32768.0);
        }
        // Scaled so that a sine wave gives its amplitude, with 1 as full scale.
        levels.push_back(2 * std::abs(sum) / window);
    }
    return levels;
}

// SDL's file device, which takes samples at the pace of a real one.
struct SoundIntoAFile : testing::Test {
    // SDL reads these when the audio device is opened, so they must be set before connect.
    SoundIntoAFile() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~SoundIntoAFile() override { unsetenv("SDL_AUDIODRIVER"); }

    // Refills until the file holds that much sound, at 4 bytes a sample pair: 2 s are 352,800
    // bytes. The length counts from the start of the file, not from the call, and the speaker must
    // be connected or the wait never ends.
    std::string heard(MixingSpeaker& speaker, Millis length) const {
        const auto bytes =
            static_cast<std::uintmax_t>(length / 1s * rate) * 2 * sizeof(std::int16_t);
        while (!test::fs::exists(file) || test::fs::file_size(file) < bytes) {
            speaker.refill();
            std::this_thread::sleep_for(2ms);
        }
        return bake::readFile(file);
    }

    const test::TemporaryFolder folder;
    const test::fs::path file = folder / "heard.raw";
};

TEST_F(SoundIntoAFile, MixesASoundWithALoopThatHasNoGap) {
    const auto music = std::make_shared<std::string>(test::tone(300ms, 500));
    const auto word = std::make_shared<std::string>(test::tone(400ms, 2000));
    std::string raw;
    {
        MixingSpeaker speaker;
        ASSERT_TRUE(speaker.connect());
        speaker.start(1, music, Repeat::forever);
        speaker.start(2, word, Repeat::once);
        raw = heard(speaker, 2s);
    }

    const auto loud = [](double level) { return level > 0.15; };
    // The word lasts 400 ms, which is 40 windows; its ends may blur one or two.
    EXPECT_NEAR(std::ranges::count_if(levelsOf(raw, 2000), loud), 40, 2);
    const auto loop = levelsOf(raw, 500);
    const auto start = std::ranges::find_if(loop, loud);
    // One round of the loop fills 30 windows, so an unbroken run of over 120 spans more than four
    // rounds.
    EXPECT_GT(std::find_if_not(start, loop.end(), loud) - start, 120);
}

TEST_F(SoundIntoAFile, StopsASoundAndLetsANewOneTakeTheVoiceOfAnother) {
    const auto tone = [](int hertz) {
        return std::make_shared<std::string>(test::tone(2s, hertz));
    };
    std::string raw;
    {
        MixingSpeaker speaker;
        ASSERT_TRUE(speaker.connect());
        speaker.start(1, tone(500), Repeat::once);
        speaker.start(2, tone(2000), Repeat::once);
        heard(speaker, 500ms);
        speaker.stop(2);
        // Reusing number 1 must silence the 500 Hz tone, which would otherwise last 2 s and reach
        // into the windows checked below.
        speaker.start(1, tone(1000), Repeat::once);
        raw = heard(speaker, 2s);
    }

    // In the last 0.6 s only the newest sound is heard.
    const auto loudAtTheEnd = [&](int hertz) {
        const auto levels = levelsOf(raw, hertz);
        return std::count_if(levels.end() - 60, levels.end(),
                             [](double level) { return level > 0.15; });
    };
    EXPECT_EQ(loudAtTheEnd(500), 0);
    EXPECT_EQ(loudAtTheEnd(2000), 0);
    EXPECT_EQ(loudAtTheEnd(1000), 60);
}

// Without a device, start, refill and stop must still be harmless to call.
TEST(Speaker, WithoutADeviceSaysSoAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "nothing-here", 1);
    MixingSpeaker speaker;
    EXPECT_FALSE(speaker.connect());
    speaker.start(1, std::make_shared<std::string>(test::tone(300ms, 500)), Repeat::forever);
    speaker.refill();
    speaker.stop(1);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(Mp3, ThatIsBrokenOrAbsurdIsRefused) {
    const std::string mp3 = test::tone(1s);
    std::string endless;
    // Without the first frame, in which the encoder says how long the sound is.
    const std::string frames = mp3.substr(mp3.find("\xff\xfb", 4));
    // About 25 minutes of otherwise sound frames, to be refused for their length alone.
    for (int second = 0; second < 1500; ++second) endless += frames;

    EXPECT_EQ(Mp3Stream::lengthOf(mp3), 1s);
    // The half file still begins with the frame that tells the full length, so the missing rest
    // has to be noticed.
    for (const std::string& bad :
         {std::string(), std::string("<html>Not found</html>"), std::string(1 << 20, '\xff'),
          mp3.substr(0, 40), mp3.substr(0, mp3.size() / 2), endless}) {
        EXPECT_THROW(Mp3Stream::lengthOf(bad), LoadError) << bad.size() << " bytes";
    }
}

}  // namespace
}  // namespace vombu::platform
