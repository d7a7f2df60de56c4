/*
 * Follows the chain of games: a tapped thumbnail opens a game, a finished game leads through a
 * transition to the next ready item, and home or a failure leads back to the menu. The tests
 * compare three records: the calls the game received, the analytics and the errors. Taking
 * analytics empties that record, while gameCalls keeps adding up within a test.
 */
#include "SmallApp.hpp"
#include "common/Sounds.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Chain, AGameOpensAndHomeLeavesIt) {
    SmallApp app({{{"One"}, {"Two"}}});
    app.startAndReachMenu();
    app.child.tap(app.thumbnails()[1]);
    // The tap already makes the game, but it gets its home button only with the next tick.
    EXPECT_THAT(gameCalls(), ElementsAre("made"));
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("Game Opened: Two", "Game Opened by Icon: Two"));
    EXPECT_EQ(app.stage.soundCount(), 0);

    app.screen.tick();
    const Clip home = app.child.see("btnHome");
    EXPECT_EQ(home.stageBox().rounded(), (Rect{0, 0, 72, 72}));
    app.child.tap(home);
    EXPECT_THAT(gameCalls(), ElementsAre("made", "setHome", "removeAllStuff"));
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("Back Button Tapped from Game: Two"));
    app.waitForMenu();
    // The menu music has started twice, once for each visit, but only one sound is playing now.
    EXPECT_EQ(app.child.timesHeard("option3"), 2);
    EXPECT_EQ(app.stage.soundCount(), 1);
}

TEST(Chain, GoesRoundTheReadyItemsOnly) {
    SmallApp app(
        {{{"One"}, {"Two", "Absent_Purchase"}, {"clickDisabled"}, {"Three", "3_Purchase"}}});
    app.storeGame("3_Purchase", "Three");
    // Without the bundled clip, Three can come only from its stored pack.
    fs::remove(app.assets / "freegames/Three.clip");
    app.startAndReachMenu();
    app.open(3);
    app.finishGame();
    app.finishGame();
    // After Three the chain wraps to One, then passes over Two, whose pack is absent, and the
    // disabled item, back to Three. Only a tap adds an entry by icon.
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("Game Opened: Three", "Game Opened by Icon: Three",
                                                 "Game Completed: Three", "Game Opened: One",
                                                 "Game Completed: One", "Game Opened: Three"));
    EXPECT_EQ(std::ranges::count(gameCalls(), "removeAllStuff"), 2);

    app.child.tap(app.child.see("btnHome"));
    app.waitForMenu();
    app.open(0);
    EXPECT_EQ(app.takeAnalytics().back(), "Game Opened by Icon: One");
}

TEST(Chain, TheTransitionFillsTheScreenAndCheersAtItsEleventhFrame) {
    SmallApp app(Bands{{{"One"}}});
    app.startAndReachMenu();
    app.open(0);
    app.child.tap(app.child.see("goal"));
    EXPECT_THAT(app.stage.root().children(), IsEmpty());

    app.child.waitToHear("victorySound");
    const Clip bg = app.child.see("bg");
    EXPECT_EQ(bg.currentFrame(), 11);
    // The clip keeps its shape: to cover 600 in height it becomes 1200 wide, so 100 hangs over
    // each side of the 1000 wide screen.
    EXPECT_EQ(bg.stageBox().rounded(), (Rect{-100, 0, 1200, 600}));
    app.child.waitUntil([&] { return app.scene() == "LoadGames"; });
    // The handle outlives the clip's time on the stage, so its last frame can still be read.
    EXPECT_EQ(bg.currentFrame(), SmallApp::transitionFrames);
    EXPECT_FALSE(app.child.see("bg"));
}

TEST(Chain, ATransitionThatCannotBeShownIsSkipped) {
    for (const char* transition : {"absent.clip", "logo.clip"}) {
        SmallApp app({{{.openfile = "One", .transition = transition}, {"Two"}}});
        app.startAndReachMenu();
        app.open(0);
        app.finishGame();
        EXPECT_EQ(app.child.takeErrors().size(), 1);
        EXPECT_EQ(app.takeAnalytics().back(), "Game Opened: Two");
        // These are the next game and its home button; nothing of the transition remains.
        EXPECT_EQ(app.stage.root().children().size(), 2);
    }
}

TEST(Chain, ABrokenPackIsRemovedSoThatItCanBeFetchedAgain) {
    // In the first case the game's clip is damaged, in the second the pack is there but lacks that
    // clip. Both count as a broken pack.
    for (const char* clip : {"SWF/One.clip", "SWF/Other.clip"}) {
        SmallApp app(Bands{{{"One", "1_Purchase"}, {"Two", "2_Purchase"}}});
        bake::writeFile(app.storage.path() / swfPathString / "1_Purchase" / clip, "damaged");
        app.storeGame("2_Purchase", "Two");
        app.startAndReachMenu();
        app.open(0);
        app.waitForMenu();
        EXPECT_THAT(app.child.takeErrors(), ElementsAre(HasSubstr("1_Purchase/SWF/One.clip")));
        EXPECT_THAT(gameCalls(), ElementsAre("made", "removeAllStuff"));
        // Frame 2 marks a thumbnail whose pack must be fetched, frame 1 one that is ready. The
        // other pack stays.
        EXPECT_EQ(app.thumbnails()[0].currentFrame(), 2);
        EXPECT_EQ(app.thumbnails()[1].currentFrame(), 1);
    }
}

TEST(Chain, AGameIsFoundInWhicheverOfItsPacksHoldsIt) {
    // The first pack holds only One, so the search has to go on to the second.
    SmallApp app(Bands{{{"Two", "A_Free$1,B_Free$1"}}});
    app.storeGame("A_Free", "One");
    app.storeGame("B_Free", "Two");
    app.startAndReachMenu();
    app.open(0);
    EXPECT_THAT(gameCalls(), ElementsAre("made", "setHome"));
}

TEST(Chain, AGameThatCannotRunLeadsBackToTheMenu) {
    SmallApp app({{{"Unknown"}, {"Two"}, {"Three", "3_Purchase"}}});
    fs::remove(app.assets / "freegames/Two.clip");
    app.storeGame("3_Purchase", "Three");
    app.startAndReachMenu();

    // The three fail at different stages: Unknown before a game is made, Two while its clip loads,
    // and Three when its trap is tapped in play. Only Three therefore gets as far as setHome.
    for (const std::size_t index : {0, 1, 2}) {
        app.open(index);
        if (index == 2) app.child.tap(app.child.see("trap"));
        app.waitForMenu();
        EXPECT_EQ(app.stage.root().children().size(), 1);
        EXPECT_EQ(app.stage.soundCount(), 1);
    }
    EXPECT_THAT(app.child.takeErrors(), ElementsAre(HasSubstr("PreK.Unknown"),
                                                    HasSubstr("Two.clip"), HasSubstr("nothing")));
    EXPECT_THAT(gameCalls(),
                ElementsAre("made", "removeAllStuff", "made", "setHome", "removeAllStuff"));
    EXPECT_EQ(app.thumbnails()[2].currentFrame(), 1);  // its pack is not to blame
}

}  // namespace
}  // namespace vombu::test
