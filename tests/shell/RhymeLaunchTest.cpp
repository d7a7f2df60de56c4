/*
 * Checks a rhyme launched from the menu: its song plays as often as its entry says, with lyrics,
 * and then the chain goes on to a game. The fixture stores the rhyme's data, clip and song before
 * the app starts, and tests damage one of them to see what still works. A broken clip costs the
 * pack; a missing entry does not.
 */
#include "SmallApp.hpp"
#include "common/Sounds.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The blank start, the comment inside the lyrics and their line break must all be coped with. Song
// is the second entry, so it takes the second lyrics.
constexpr auto rhymeData = R"(
  <?xml version="1.0"?>
  <!-- Entries and lyrics pair up by their order. -->
  <RHYMEDATA>
    <SWF NAME="Other" NUMTIMES="1" TYPE="CONTINUE"/>
    <SWF NAME="Song" NUMTIMES="2" TYPE="CONTINUE"/>
    <LYRICS>0$1$wrong$</LYRICS>
    <LYRICS> 0$1$la<!-- A comment is no part of them. -->
la$ </LYRICS>
  </RHYMEDATA>)";

// A rhyme of two seconds, sung twice, and then a game.
struct RhymeLaunch : testing::Test {
    RhymeLaunch() {
        bake::writeFile(app.assets / "RhymeData.xml", rhymeData);
        app.storeGame("Song_Purchase", "Song");
        bake::writeFile(pack / "Music/Song.mp3", tone(2s));
    }

    void open() {
        app.startAndReachMenu();
        // Forgets the menu music, so that heard begins with the rhyme.
        app.child.forgetSounds();
        app.open(0);
        app.screen.tick();
    }

    SmallApp app{
        {{{.openfile = "Song", .downloadname = "Song_Purchase", .gotoscene = "1-LoadNRRyhmes"},
          {"One"}}}};
    // Declared after app, because members are initialized in order and this one reads the app's
    // storage.
    const fs::path pack = app.storage.path() / swfPathString / "Song_Purchase";
};

TEST_F(RhymeLaunch, PlaysItsEntryAndChainsOnWithoutLoggingAnything) {
    open();
    EXPECT_EQ(app.child.see("lyricsText").text(), "la\nla");
    const Clip home = app.stage.root().children().back();
    EXPECT_EQ(home.symbolName(), "btnHome");
    EXPECT_EQ(home.stageBox(), (Rect{12, 12, 72, 72}));

    app.child.waitUntil([&] { return app.scene() == "LoadGames"; });
    // The song plays twice, as NUMTIMES says, before the cheer.
    EXPECT_THAT(app.child.heard(), ElementsAre("Song", "Song", "victorySound"));
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("Game Opened: One"));
    EXPECT_FALSE(app.child.see("lyricsText"));
}

TEST_F(RhymeLaunch, IgnoresTheBackKeyAndWaitsForHomeAfterTheBackground) {
    open();
    for (const Notice notice : {Notice::backKey, Notice::deactivate, Notice::activate}) {
        app.stage.notify(notice);
    }
    // Ten seconds exceed the four that both rounds take, so the rhyme has not gone on by itself.
    // Song is heard once: the activation does not restart it.
    app.child.wait(10s);
    EXPECT_EQ(app.scene(), "LoadNRRyhmes");
    app.child.tap(app.child.see("btnHome"));
    app.waitForMenu();
    EXPECT_THAT(app.child.heard(), ElementsAre("Song", "option3"));
    EXPECT_THAT(app.takeAnalytics(), IsEmpty());
}

TEST_F(RhymeLaunch, WithoutItsSongStillHasAWorkingHomeButton) {
    bake::writeFile(pack / "Music/Song.mp3", "damaged");
    open();
    // A bad song is reported as a missing sound, and the rhyme stays open.
    EXPECT_THAT(app.child.takeMissingSounds(), ElementsAre(HasSubstr("Song")));
    app.child.tap(app.child.see("btnHome"));
    app.waitForMenu();
}

TEST_F(RhymeLaunch, WithADamagedClipOffersTheDownloadAgain) {
    bake::writeFile(pack / "SWF/Song.clip", "damaged");
    open();
    app.waitForMenu();
    EXPECT_THAT(app.child.takeErrors(), ElementsAre(HasSubstr("Song_Purchase/SWF/Song.clip")));
    // The pack was removed, so the thumbnail offers it for download.
    EXPECT_EQ(app.thumbnails()[0].currentFrame(), 2);
}

TEST_F(RhymeLaunch, WithoutAnEntryReturnsToTheMenuAndKeepsItsPack) {
    // The data breaks off before any entry is complete. The pack is not at fault and stays ready.
    bake::writeFile(app.assets / "RhymeData.xml", "<RHYMEDATA><SWF");
    open();
    app.waitForMenu();
    EXPECT_THAT(app.child.takeErrors(), ElementsAre(HasSubstr("no entry for Song")));
    EXPECT_EQ(app.thumbnails()[0].currentFrame(), 1);
}

}  // namespace
}  // namespace vombu::test
