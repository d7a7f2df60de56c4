/*
 * Bakes small sources written to a temporary folder and checks the names shipped, the failures
 * reported, the reuse of the cache and the sound itself. Names go into the studio, digests come
 * out, and the cache turns a digest into an MP3 file, which some tests decode. The failure checks
 * also demand an empty cache, so they must come before any successful bake in the same test.
 */
#include "bake/sound/SoundStudio.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

#include "Hearing.hpp"
#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Needs every tool there is.
constexpr auto medley = R"(synth 0.2 pinknoise | lowpass 900
at 0.1,0.2 gain -3 glide 0.1 300,600
say "six"
chant "yes" 0.6 250,300
notes 12 "ceg"
all reverb 20
)";

// While it lives, `tool` does nothing but fail.
class BrokenTool {
public:
    // The folder goes in front of the saved PATH, so the link to /bin/false is found before the
    // real tool, while all other tools are still found.
    explicit BrokenTool(const std::string& tool) {
        fs::create_symlink("/bin/false", folder / tool);
        setenv("PATH", (folder.path().string() + ':' + path).c_str(), 1);
    }
    ~BrokenTool() { setenv("PATH", path.c_str(), 1); }

private:
    TemporaryFolder folder;
    // Read before the constructor's body changes PATH, so the destructor can put the old value
    // back.
    std::string path = std::getenv("PATH");
};

class SoundStudioTest : public testing::Test {
protected:
    void write(const std::string& file, const std::string& text) {
        writeFile(sources / file, text);
    }
    std::string mp3(const std::string& name) {
        return readFile(cache.file(studio.bake({name})[0]));
    }

    // The message must name both the origin and the reason, and the failed bake must leave nothing
    // in the cache.
    void expectFailure(const std::string& name, const std::string& origin,
                       const std::string& reason) {
        EXPECT_THAT([&] { studio.bake({name}); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr(origin), HasSubstr(reason))));
        EXPECT_TRUE(fs::is_empty(cacheFolder.path()));
    }

    // The order matters: the cache needs its folder and the studio needs both the sources and the
    // cache, so they are declared, and thus built, in that order.
    TemporaryFolder sources;
    TemporaryFolder cacheFolder;
    Cache cache{cacheFolder.path()};
    SoundStudio studio{sources.path(), cache};
};

TEST_F(SoundStudioTest, ShipsEverythingButTheGamesSounds) {
    write("Common/a pop.sfx", "glide 0.1 400");
    write("games/pop.sfx", "glide 0.1 500");
    write("spoken.txt", "# numbers\nCommon/1_Zarrow\n\ngames/sleigh\nCommon/1_Zarrow\n");
    write("praise.txt", "Common/Bravo!_Zarrow\n");
    // Comments, blank lines and repeats in the lists are dropped, games/ is left out, and the
    // order is by bytes: digits, capitals, small letters.
    EXPECT_THAT(studio.shipped(),
                ElementsAre("Common/1_Zarrow", "Common/Bravo!_Zarrow", "Common/a pop"));

    write("games/pop.abc", "X:1");
    expectFailure("games/pop", "games/pop", "two sources");
}

TEST_F(SoundStudioTest, AWordListedWithTwoDeliveriesStopsTheBake) {
    write("spoken.txt", "Common/Bravo!_Zarrow\n");
    write("praise.txt", "Common/Bravo!_Zarrow\n");
    expectFailure("Common/Bravo!_Zarrow", "Common/Bravo!_Zarrow", "two sources");
}

TEST_F(SoundStudioTest, AnUnknownNameStopsTheBake) {
    // Neither has a source. Spoken names under games/ bake without being listed, as later tests
    // do, but one under Common/ must be in a list.
    for (const auto* name : {"games/Bg99", "Common/unlisted_Zarrow"}) {
        expectFailure(name, name, "no such sound");
    }
}

TEST_F(SoundStudioTest, AFaultySourceStopsTheBake) {
    const std::string tune = "X:1\nM:2/4\nL:1/4\nK:C\n";
    // Each source has one fault. A gain of 40 dB multiplies the sound by 100, hence the clipping;
    // the last two tunes have a bar of three beats in 2/4 time, and a second voice one bar shorter
    // than the first.
    const std::pair<std::string, std::string> faults[] = {
        {"# nothing\n", "silent"},
        {"glide 0.1 400\nwarble 3", "line 2: warble"},
        {"at -1 glide 0.1 400", "negative"},
        {"glide 0.1 400,4o0", "4o0"},
        {"glide 0.1 400 fade 0.1", "too many"},
        {"glide 0.1 400 | nonsense", "sox"},
        {"glide 0.1 400 | gain 40", "clipped"},
        {"notes 12 \"z4\"", "silent"},
        {tune + "CD|EFG|AB|cd|", "abc2midi"},
        {tune + "V:1\nCD|EF|\nV:2\nCD|", "abc2midi"},
    };
    for (const auto& [source, reason] : faults) {
        SCOPED_TRACE(source);
        write("bad.sfx", source);
        expectFailure("bad", "bad.sfx", reason);
    }
}

TEST_F(SoundStudioTest, AFailingToolStopsTheBake) {
    write("medley.sfx", medley);
    for (const auto* tool :
         {"festival", "praat_nogui", "abc2midi", "mftext", "fluidsynth", "sox", "lame"}) {
        // Ends with each round, so only one tool is broken at a time.
        const BrokenTool broken(tool);
        expectFailure("medley", "medley.sfx", tool);
    }
}

TEST_F(SoundStudioTest, TwoBakesGiveTheSameBytesWhateverElseIsInTheBatch) {
    write("medley.sfx", medley);
    const std::string alone = mp3("medley");
    // Without this the second bake could simply hand back the cached file.
    fs::remove_all(cacheFolder.path());
    const auto digests = studio.bake({"games/fish_Zarrow", "medley", "games/fish_Zarrow"});
    // Compared as a plain truth, since EXPECT_EQ would print both MP3 files on failure.
    EXPECT_TRUE(readFile(cache.file(digests[1])) == alone);
    EXPECT_EQ(digests[0], digests[2]);
}

TEST_F(SoundStudioTest, BakesAgainOnlyWhatHasChanged) {
    const std::vector<std::string> names{"pop", "games/red hen_Zarrow", "games/cow_Zarrow"};
    write("pop.sfx", "glide 0.1 400");
    const auto before = studio.bake(names);
    {
        const BrokenTool broken("lame");
        // With lame broken, only the cache can supply these digests.
        EXPECT_EQ(studio.bake(names), before);
    }
    write("pop.sfx", "glide 0.1 500");
    write("respellings.txt", "hen = chicken\n");
    const auto after = studio.bake(names);
    EXPECT_NE(after[0], before[0]);
    // A respelling changes only the names that hold the word: "red hen" now bakes as "red chicken"
    // does, and the cow keeps its digest.
    EXPECT_EQ(after[1], studio.bake({"games/red chicken_Zarrow"})[0]);
    EXPECT_EQ(after[2], before[2]);
}

TEST_F(SoundStudioTest, QuotesInANameAreOnlyWords) {
    const auto length =
        test::decode(mp3(R"x(games/you're "big") (quit) \ $(exit)_Zarrow)x")).length();
    // Had (quit) been run as a command, the speech would break off; spoken as words, the longer
    // name must last longer.
    EXPECT_GT(length, test::decode(mp3("games/you're big quit_Zarrow")).length());
}

TEST_F(SoundStudioTest, MusicEndsOnItsLastBarLineAndRingsOnIntoItsStart) {
    // A silent second, then two more that end on a short note.
    write("games/Bg1.abc",
          "X:1\nM:2/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 9\nz4|[Q:1/4=60]z3c|");
    Audio loop = test::decode(mp3("games/Bg1"));
    // The first bar lasts 1 s at 120 quarters a minute and the second 2 s at 60, so the loop is
    // exactly 3 s, with the ringing of the last note not added to its length.
    EXPECT_EQ(loop.samples.size(), 3U * Audio::rate * Audio::channels);
    // The tune opens with a rest, so sound in these first samples can only be the last note
    // ringing on.
    loop.samples.resize(Audio::rate / 10);
    EXPECT_GT(loop.peak(), -50);
}

}  // namespace
}  // namespace vombu::bake
