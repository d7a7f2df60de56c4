/*
 * Checks how the app answers notices from the device, such as the back key, another key, and going
 * to the background and returning. The function reach brings a fresh app to a chosen moment, then
 * a test sends a notice and looks at the scene, the sounds, the analytics and whether the app has
 * quit. On a desktop the same notices have no effect.
 */
#include "SmallApp.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

// The first item is ready at once; the second has no stored pack, so opening it starts a download.
const Bands twoItems{{{"One"}, {"Two", "2_Purchase"}}};

// The order matters, because reach compares moments with >= and takes the steps of all earlier
// ones.
enum class Moment { splash, intro, readingMenu, menu, gameLoading, game, transition };

void reach(SmallApp& app, Moment moment) {
    app.start();
    if (moment >= Moment::intro) app.screen.tick(12);
    if (moment >= Moment::readingMenu) app.child.tap(app.child.see("skip"));
    if (moment >= Moment::menu) app.waitForMenu();
    if (moment >= Moment::gameLoading) app.child.tap(app.thumbnails()[0]);
    // Without this tick the game is made but not yet shown, which is the gameLoading moment.
    if (moment >= Moment::game) app.screen.tick();
    if (moment >= Moment::transition) {
        app.child.tap(app.child.see("goal"));
        // Five ticks stay short of the transition's eleventh frame, where the cheer sounds.
        app.screen.tick(5);
    }
    // Drops what was logged on the way, so that tests count only entries caused by their notice.
    app.takeAnalytics();
}

TEST(Device, TheBackKeyQuitsOrLeadsToTheMenu) {
    const std::pair<Moment, bool> quitsAt[] = {
        {Moment::splash, true}, {Moment::intro, true}, {Moment::readingMenu, false},
        {Moment::menu, true},   {Moment::game, false}, {Moment::transition, false}};
    for (const auto& [moment, quits] : quitsAt) {
        SCOPED_TRACE(static_cast<int>(moment));
        SmallApp app(twoItems);
        reach(app, moment);
        app.stage.notify(Notice::backKey);
        EXPECT_EQ(app.quit(), quits);
        EXPECT_FALSE(app.document->failed());
        // The comparison counts as 1 or 0: only leaving a shown game logs an entry.
        EXPECT_EQ(app.takeAnalytics().size(), moment == Moment::game);
        if (quits) continue;
        app.child.wait(3s);
        EXPECT_TRUE(app.inMenu());
        // A transition that went on unseen would have cheered within the three seconds.
        EXPECT_EQ(app.child.timesHeard("victorySound"), 0);
    }
}

TEST(Device, AGameLeftWhileLoadingIsNeverShown) {
    SmallApp app(twoItems);
    reach(app, Moment::gameLoading);
    app.stage.notify(Notice::backKey);
    app.child.wait(1s);
    // The game is cleaned up without ever having received its home button.
    EXPECT_THAT(gameCalls(), ElementsAre("made", "removeAllStuff"));
    EXPECT_FALSE(app.child.see("goal"));
}

TEST(Device, TheBackgroundLeadsToASilentMenuWhoseMusicReturns) {
    for (const Moment moment : {Moment::menu, Moment::game, Moment::transition}) {
        SCOPED_TRACE(static_cast<int>(moment));
        SmallApp app(twoItems);
        reach(app, moment);
        app.stage.notify(Notice::deactivate);
        app.child.wait(3s);
        EXPECT_TRUE(app.inMenu());
        EXPECT_EQ(app.stage.soundCount(), 0);
        EXPECT_EQ(app.takeAnalytics().size(), moment == Moment::game);

        // Stands for the system having ended immersive mode meanwhile. The activation must restore
        // it, and a second one must not start the music twice.
        app.screen.device().state.immersive = false;
        app.stage.notify(Notice::activate);
        app.stage.notify(Notice::activate);
        EXPECT_EQ(app.stage.soundCount(), 1);
        EXPECT_TRUE(app.screen.device().state.immersive);
        EXPECT_FALSE(app.quit());
    }
}

TEST(Device, ADownloadThatEndsInTheBackgroundStartsNoMusic) {
    SmallApp app(twoItems);
    reach(app, Moment::menu);
    app.open(1);
    app.stage.notify(Notice::deactivate);
    app.waitForMenu();
    EXPECT_EQ(app.stage.soundCount(), 0);
    app.stage.notify(Notice::activate);
    EXPECT_EQ(app.stage.soundCount(), 1);
}

TEST(Device, TheBackgroundEndsTheAppDuringTheIntro) {
    SmallApp app(twoItems);
    reach(app, Moment::intro);
    app.stage.notify(Notice::deactivate);
    EXPECT_TRUE(app.quit());
}

TEST(Device, OnlyAnActivationDecidesWhetherTheScreenMaySleep) {
    SmallApp app(twoItems);
    // A reference, so that the later checks see the current state.
    const auto& idleMode = app.screen.device().state.idleMode;
    reach(app, Moment::splash);
    // Activated during the splash, the screen stays awake right into the game. Only the second
    // activation, inside the game, changes the mode to normal.
    app.stage.notify(Notice::activate);
    app.waitForMenu();
    app.open(0);
    EXPECT_EQ(idleMode, Device::IdleMode::keepAwake);
    app.stage.notify(Notice::activate);
    EXPECT_EQ(idleMode, Device::IdleMode::normal);
    EXPECT_EQ(app.stage.soundCount(), 0);
}

TEST(Device, AnotherKeySilencesTheMusicUntilAGameHasBeenOpened) {
    SmallApp app(twoItems);
    reach(app, Moment::menu);
    app.stage.notify(Notice::otherKey);
    app.open(1);  // a download, which rebuilds the menu
    app.waitForMenu();
    // Neither the rebuilt menu nor an activation brings the music back; opening a game and
    // returning does.
    app.stage.notify(Notice::activate);
    EXPECT_EQ(app.stage.soundCount(), 0);

    app.open(0);
    app.stage.notify(Notice::backKey);
    EXPECT_EQ(app.stage.soundCount(), 1);
}

TEST(Device, AGameWaitingForASoundOutlivesAnotherKey) {
    SmallApp app(twoItems);
    reach(app, Moment::game);
    Scope game(app.stage);
    bool wentOn = false;
    game.play(File::inApp("Instrumental/option3.mp3")).thenEvenIfSilent([&] { wentOn = true; });
    // The key ends the sound, yet the waiting callback still runs by the next tick, so the game
    // cannot get stuck.
    app.stage.notify(Notice::otherKey);
    app.screen.tick();
    EXPECT_TRUE(wentOn);
}

TEST(Device, ADesktopHearsNoNotices) {
    SmallApp app(twoItems, Device::System::desktop);
    reach(app, Moment::menu);
    for (const Notice notice : {Notice::backKey, Notice::otherKey, Notice::deactivate}) {
        app.stage.notify(notice);
    }
    app.screen.tick();
    EXPECT_FALSE(app.quit());
    EXPECT_EQ(app.stage.soundCount(), 1);
}

}  // namespace
}  // namespace vombu::test
