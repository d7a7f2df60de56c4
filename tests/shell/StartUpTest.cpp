/*
 * Follows the shell from its start to the menu, on the rectangles that SmallApp writes. One test
 * checks the normal course frame by frame, one skips the intro, and the others damage the app
 * folder before start() and look at the errors. Expected errors must be taken from the player,
 * because those left over fail the test when it is destroyed.
 */
#include "SmallApp.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Bands oneGame{{{"One"}}};

TEST(StartUp, RunsThroughSplashAndIntroToTheMenu) {
    SmallApp app(oneGame);
    app.start();
    EXPECT_THAT(app.takeAnalytics(), ElementsAre("App Opened"));
    EXPECT_TRUE(app.screen.device().state.ambientAudio);
    EXPECT_TRUE(app.screen.device().state.runsInBackground);
    // The 30 by 10 splash is scaled by 60 to the full height of 600, and its 1800 are centred on a
    // stage 1000 wide: (1000 - 1800) / 2 = -400.
    EXPECT_EQ(app.child.see("splashScreen").stageBox().rounded(), (Rect{-400, 0, 1800, 600}));

    app.screen.tick(10);
    EXPECT_FALSE(app.child.see("splashScreen"));
    EXPECT_EQ(app.child.see("videoo").stageBox().rounded(), (Rect{-124, -12, 1248, 624}));
    EXPECT_EQ(app.child.see("skip").stageBox().rounded(), (Rect{952, 0, 48, 48}));

    app.child.waitUntil([&] { return app.scene() == "LoadMainXml"; });
    EXPECT_EQ(app.stage.frame(), 38);
    app.screen.tick();
    EXPECT_TRUE(app.inMenu());
    EXPECT_FALSE(app.child.see("videoo") || app.child.see("loadingCover"));
    EXPECT_THAT(app.child.heard(), ElementsAre("option3"));
}

TEST(StartUp, SkipEndsTheIntroOnceAndForAll) {
    SmallApp app(oneGame);
    app.start();
    app.screen.tick(12);
    const Clip video = app.child.see("videoo");  // held, and so still playing
    app.child.tap(app.child.see("skip"));
    EXPECT_EQ(app.scene(), "LoadMainXml");

    app.waitForMenu();
    app.open(0);
    // If the end of the held video still counted, it would take the scene away from the game
    // during this wait.
    app.child.wait(2s);
    EXPECT_EQ(app.scene(), "LoadGames");
}

TEST(StartUp, GoesOnWithoutASplashOrIntroThatCannotBeShown) {
    const std::pair<const char*, std::function<void(SmallApp&)>> faults[] = {
        {"splashScreen", [](SmallApp& app) { app.writeLibrary({"splashScreen"}); }},
        {"mathintrovideo", [](SmallApp& app) { fs::remove(app.assets / "mathintrovideo.clip"); }},
        {"videoo",
         [](SmallApp& app) { writeSketch(app.assets / "mathintrovideo.clip", art::Art()); }}};
    for (const auto& [culprit, breakIt] : faults) {
        SmallApp app(oneGame);
        breakIt(app);
        app.startAndReachMenu();
        EXPECT_THAT(app.child.takeErrors(), ElementsAre(HasSubstr(culprit)));
        // A stage that failed must leave nothing behind on the root.
        EXPECT_EQ(app.stage.root().children().size(), 1);
    }
}

TEST(StartUp, FailsWithTheReasonIfTheMenuFileIsMissingOrMalformed) {
    for (const bool missing : {true, false}) {
        SmallApp app(oneGame);
        // The mismatched closing tag is on the second line, which the error has to name.
        bake::writeFile(app.assets / "mainbuttons.xml", "<MAINBUTTONS>\n<a></b>");
        if (missing) fs::remove(app.assets / "mainbuttons.xml");
        app.start();
        app.child.waitUntil([&] { return app.quit(); });
        EXPECT_TRUE(app.document->failed());
        EXPECT_THAT(app.child.takeErrors(),
                    ElementsAre(HasSubstr(missing ? "mainbuttons.xml: No such file"
                                                  : "mainbuttons.xml: line 2")));
    }
}

}  // namespace
}  // namespace vombu::test
