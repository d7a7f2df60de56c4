/*
 * Turns short ABC tunes into songs and checks their notes, lyric timing and complaints, then sings
 * the shipped rhymes and listens to the result. The small tests build their songs through songOf;
 * the shipped ones are read from disk, sung once, and measured twice from that one recording:
 * pitch note by note, and the onset of each line against its shown time.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "Hearing.hpp"
#include "bake/sound/Intonation.hpp"
#include "bake/sound/Singing.hpp"
#include "bake/studio/Rhyme.hpp"
#include "bake/support/BakeError.hpp"
#include "rhymes/Fields.hpp"
#include "rhymes/SongTicks.hpp"

namespace vombu::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Song songOf(const std::string& verse) {
    const TemporaryFolder folder;
    writeFile(folder / "song.abc",
              "X:1\nT:Trial\nM:2/4\nL:1/8\nQ:1/4=120\nP:IVV\nK:D\nP:I\nz4|\nP:V\n" + verse);
    return Song::read(folder / "song.abc");
}

TEST(Song, SetsEachVerseToTheTune) {
    const Song song = songOf(
        "V:1\n\"D\"F A,/c/ d'2|z4|z4|\nw:Hel-lo,_ you!\nw:One, two, three, "
        "four\nV:2\nDEFG|z4|z4|\n");

    std::vector<int> keys;
    for (const auto& syllable : song.verses.at(0).lines.at(0).syllables) {
        for (const auto& note : syllable.notes) keys.push_back(note.key);
    }
    // K:D sharpens F and c, giving 66 and 73. The underscore holds "lo," over two notes, and the
    // second voice adds no sung notes.
    EXPECT_THAT(keys, ElementsAre(66, 57, 73, 86));
    // One bar of introduction and twice three bars of verse.
    EXPECT_EQ(song.length, 7s);
    EXPECT_EQ(art::timedLyrics(song),
              "1.000000$2.000000$Hello, you!$2.500000$3.000000$ $"
              "4.000000$5.000000$One, two, three, four$5.500000$6.000000$ $");
    // The second scene begins with tick 8, at 3.75 s.
    EXPECT_EQ(art::Cues(song, 1).word(1, "four"), 23);
}

TEST(Song, WordsThatDoNotFitStopTheBake) {
    const std::pair<const char*, const char*> faults[] = {
        {"DE F2|\nw:one two\nw:one two\n", "more notes than syllables"},
        {"D2 F2|\nw:one two three\nw:one two\n", "more syllables than notes"},
        {"D2 F2|\nw:one two\n", "runs out of verses"},
        {"D2 ^F2|\nw:one two\nw:one two\n", "cannot sing ^"},
        {"D2 F2|\nw:one two\nw:one two\n", "too soon to be shown"},
        {"D2 F2|z4|z4|\nw:one kitten\nw:one two\n", "spoken with 3 syllables"}};
    for (const auto& [verse, complaint] : faults) {
        // Reading, timing and singing all run, so a complaint from any of the three counts.
        const auto bake = [verse = verse] {
            art::timedLyrics(songOf(verse));
            sing(songOf(verse));
        };
        EXPECT_THAT(bake, ThrowsMessage<BakeError>(HasSubstr(complaint)));
    }
}

// Takes the median error in semitones, so a few stray readings, such as octave slips, cannot fail
// a note. A reading of 466.2 Hz against 440 Hz is an error of 1.
void expectInTune(const Song::Note& note, const std::vector<Pitch>& readings) {
    constexpr Semitones octave = 12;
    std::vector<Semitones> errors;
    for (const auto& [time, hertz] : readings) {
        if (time >= note.start && time < note.end) {
            errors.push_back(octave * std::log2(hertz / note.hertz()));
        }
    }
    // Also keeps the median's index within the list.
    ASSERT_GE(errors.size(), 8) << "hardly sung, at " << note.start.count();
    std::ranges::sort(errors);
    EXPECT_NEAR(errors[errors.size() / 2], 0, 1.0 / 3) << "at " << note.start.count();
}

class ShippedSong : public testing::TestWithParam<const char*> {};

TEST_P(ShippedSong, IsSungInTuneAndJustAfterEachLineAppears) {
    const Song song =
        Song::read(fs::path(VOMBU_SOUNDS) / "../rhymes" / (GetParam() + std::string(".abc")));
    const Audio voice = sing(song);
    constexpr double highestSungHertz = 700;
    const std::vector<Pitch> readings = trackPitch(voice, highestSungHertz);
    const std::vector<std::string> fields = rhymes::split(art::timedLyrics(song), '$');
    EXPECT_GE(song.length, 45s);
    EXPECT_LE(song.length, 74s);

    auto field = fields.begin();
    Seconds lineBeforeEnds{};
    for (const Song::Line& line : song.lines()) {
        SCOPED_TRACE(line.text);
        for (const auto& syllable : line.syllables) {
            for (const auto& note : syllable.notes) expectInTune(note, readings);
        }
        // Fields run start, end, text, so the start lies two before the text. The search goes on
        // from the last find, which holds the lines to their order.
        field = std::find(field, fields.end(), line.text);
        ASSERT_NE(field, fields.end());
        const Seconds appears =
            rhymes::beginningOf(rhymes::startTickOfLine(std::stod(field[-2]) * 1s));
        constexpr Decibels belowPeakWhenHeard = 25;
        const Seconds heard = test::onsetOf(voice, belowPeakWhenHeard, lineBeforeEnds);
        EXPECT_GT((heard - appears) / 1ms, 0);
        EXPECT_LE((heard - appears) / 1ms, 750);
        // The next search must begin after this line's sound has died, or its tail would pass for
        // the next onset.
        lineBeforeEnds = line.end() - 60ms;  // the singer draws breath
    }
}

INSTANTIATE_TEST_SUITE_P(Rhymes, ShippedSong,
                         testing::Values("PreK_OldKing", "nr1_thumb2", "nr1_thumb3"));

}  // namespace
}  // namespace vombu::bake
