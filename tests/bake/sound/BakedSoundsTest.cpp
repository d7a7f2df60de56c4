// Measures real MP3 files: all that the bake has left in the app folder and the packs, and those
// of the library that no game lists yet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "Hearing.hpp"
#include "bake/sound/SoundLibrary.hpp"
#include "bake/sound/SoundStudio.hpp"
#include "support/Built.hpp"

namespace vombu::test {
namespace {

using namespace std::chrono_literals;
using bake::Audio;
using bake::Decibels;
using bake::Seconds;

// Ordered by name and then by bytes. In a set, the same sound found in several places counts once,
// while two different recordings under one name both stay.
struct Sound {
    std::string name;  // without folder or ending
    std::string mp3;

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the generated `<=>` for a pointer
    auto operator<=>(const Sound&) const = default;
    bool isVoice() const { return name.ends_with("_Zarrow"); }
    // The whole name must match: "option3" is music, "option" or "option3b" is not.
    bool isMusic() const { return std::regex_match(name, std::regex(R"((Bg|option)\d+)")); }
};

void addFolder(std::set<Sound>& sounds, const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".mp3") sounds.insert({file.stem(), bake::readFile(file)});
    }
}

void addPacks(std::set<Sound>& sounds) {
    const fs::path site = buildFolder() / "site/nurseryzip";
    // Without built packs the tests go on with the other sounds.
    if (!fs::exists(site)) return;
    for (const auto& zip : fs::directory_iterator(site)) {
        // A fresh folder for each pack, gone at the end of the round; by then addFolder has read
        // the files into memory.
        const TemporaryFolder storage;
        installPack(zip.path().stem(), storage.path());
        addFolder(sounds, storage.path());
    }
}

void addLibrary(std::set<Sound>& sounds) {
    const bake::Cache cache(VOMBU_CACHE);
    const auto names = bake::SoundLibrary(VOMBU_SOUNDS).names();
    const auto digests = bake::SoundStudio(VOMBU_SOUNDS, cache).bake(names);
    // The digests come in the order of the names, so one index serves both. Only the last part of
    // a name is kept, to match the names that addFolder gives.
    for (std::size_t i = 0; i < names.size(); ++i) {
        sounds.insert({fs::path(names[i]).filename(), bake::readFile(cache.file(digests[i]))});
    }
}

std::set<Sound> allSounds() {
    std::set<Sound> sounds;
    addFolder(sounds, appFolder());
    addPacks(sounds);
    addLibrary(sounds);
    return sounds;
}

Audio shipped(const std::string& path) {
    return decode(bake::readFile(appFolder() / (path + ".mp3")));
}

// How many times more sharply the wave bends where the end meets the start than anywhere else in
// the 10 ms on either side.
double kinkAtSeam(const Audio& loop) {
    constexpr long reach = Audio::rate / 100 * Audio::channels;
    // The samples of the channels alternate, so distances are multiples of the channel count. The
    // seam is taken as three frames to either side, as the sharpest bend may lie just beside it.
    constexpr long seam = 3 * Audio::channels;
    const long size = std::ssize(loop.samples);
    // Wraps round, so that -1 is the last sample. The loop must be longer than the reach and one
    // frame more.
    const auto at = [&](long i) { return loop.samples[(i + size) % size]; };
    float atSeam = 0;
    float nearby = 0;
    for (long i = -reach; i < reach; ++i) {
        // The second difference within one channel: a straight line such as 1, 2, 3 gives 0, while
        // a step such as 0, 0, 1 gives 1.
        const float bend = std::abs(at(i - Audio::channels) - 2 * at(i) + at(i + Audio::channels));
        float& sharpest = std::abs(i) <= seam ? atSeam : nearby;
        sharpest = std::max(sharpest, bend);
    }
    // Silence all round gives 0 / 0, which is not a number and fails the comparison in the test.
    return atSeam / nearby;
}

TEST(BakedSounds, AreAudibleAtOnceAndAtTheirLevel) {
    constexpr Decibels voiceLevel = -17;  // LUFS
    constexpr Decibels musicLevel = voiceLevel - 12;
    constexpr Decibels belowPeakWhenHeard = 40;
    for (const auto& sound : allSounds()) {
        SCOPED_TRACE(sound.name);
        const Audio audio = decode(sound.mp3);
        const double loudness = audio.loudness();
        EXPECT_LT(audio.peak(), -2);
        // The sound must come within 40 dB of its own peak in the first 60 ms.
        EXPECT_LE(onsetOf(audio, belowPeakWhenHeard) / 1ms, 60);
        if (sound.isMusic()) {
            EXPECT_NEAR(loudness, musicLevel, 2);
        } else if (sound.isVoice()) {
            EXPECT_NEAR(loudness, voiceLevel, 3);
        } else {
            // Effects have a wide range, from -37 to -16, as they are neither speech nor music.
            EXPECT_GT(loudness, voiceLevel - 20);
            EXPECT_LT(loudness, voiceLevel + 1);
        }
    }
}

TEST(BakedSounds, MusicIsLongAndLoopsWithoutAClick) {
    int tunes = 0;
    for (const auto& sound : allSounds()) {
        if (!sound.isMusic()) continue;
        SCOPED_TRACE(sound.name);
        const Audio audio = decode(sound.mp3);
        EXPECT_GE(audio.length() / 1s, 20);
        EXPECT_LT(kinkAtSeam(audio), 2);
        ++tunes;
    }
    // Without this the test would pass if no name were taken for music.
    EXPECT_GT(tunes, 0);
}

TEST(BakedSounds, NoEffectOrTuneIsACopyOfAnother) {
    std::map<std::string, std::string> nameByBytes;
    for (const auto& sound : allSounds()) {
        if (sound.isVoice()) continue;  // "pair" and "pear" may well be
        // The set has already merged equal bytes under one name, so a clash here means two names
        // for the same recording.
        const auto [first, isNew] = nameByBytes.emplace(sound.mp3, sound.name);
        EXPECT_TRUE(isNew) << sound.name << " is a copy of " << first->second;
    }
}

TEST(BakedSounds, ACelebrationOverTheMusicDoesNotClip) {
    Audio party = shipped("Instrumental/option3");
    party.mixIn(shipped("CommonSounds/other sounds/BalloonBurst2"));
    party.mixIn(shipped("CommonSounds/emotions/Cheerkids1"));
    party.mixIn(shipped("CommonSounds/Sfx/SfxWindChime1"), 200ms);
    for (const auto& word : fs::directory_iterator(appFolder() / "CommonSounds/zz_Games")) {
        // Each word goes into its own copy, or the words would pile up on each other. A peak of 0
        // dB is full scale.
        Audio mix = party;
        mix.mixIn(decode(bake::readFile(word)));
        EXPECT_LT(mix.peak(), 0) << word;
    }
}

}  // namespace
}  // namespace vombu::test
