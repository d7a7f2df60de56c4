/*
 * Checks the menu page: its layout, its scrolling, and which thumbnails open something. The tests
 * use screen coordinates on a 1000 by 600 screen and drag or tap as a child would, then wait for
 * movement to end. Several compare the menu before and after a game, because returning must
 * restore the scroll position and leave no running work behind.
 */
#include "SmallApp.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Rows up to 2 and two further bands make this page longer than the screen, so it can scroll.
const Bands longPage{{{"One"}, {"Two", "", 1}, {"Three", "", 2}}, {}, {{"One"}}};

// On a screen of 1000 by 600, with a header 100 high and logos 40 high.
TEST(Menu, LaysOutBandsLogosAndRows) {
    SmallApp app({{{"One"}, {"Two"}, {"Three", "", 2}}, {}, {{"One"}}});
    app.startAndReachMenu();

    std::vector<double> bandTops;
    for (const Clip& part : app.page().children()) {
        // Using find passes over parts without a bg, such as the header. Tops are rounded to
        // tenths for comparison.
        if (const Clip bg = part.find("bg")) bandTops.push_back(std::round(bg.y() * 10) / 10);
    }
    EXPECT_THAT(bandTops, ElementsAre(100, 790.7, 1076.4));
    EXPECT_EQ(app.page()["button"].stageBox().rounded(), (Rect{-100, 0, 1200, 100}));

    const auto thumbnails = app.thumbnails();
    // A row takes 202.5, so Three in row 2 sits 405 below row 0 although row 1 is empty. The first
    // band is 690.7 high and the empty one 285.7, which is the same 405 less.
    const Point places[] = {{150, 178}, {325, 178}, {150, 583}, {150, 1154.4}};
    for (std::size_t index = 0; index < std::size(places); ++index) {
        EXPECT_NEAR(thumbnails.at(index).x(), places[index].x, 1e-6);
        EXPECT_NEAR(thumbnails.at(index).y(), places[index].y, 1e-6);
        EXPECT_NEAR(thumbnails.at(index).width(), 150, 1e-6);
    }

    // The page ends a row's gap below the last thumbnail, though the last background is longer.
    app.child.drag({900, 590}, {900, 10});
    app.child.wait(10s);
    // The furthest position is the page height less the screen height: 1356 - 600 = 756.
    EXPECT_EQ(app.scrollPosition(), 1356 - SmallApp::H);
}

TEST(Menu, AShortPageStaysPutAndShowsNoHint) {
    SmallApp app({{{"One"}, {"Two", "", 1}}});
    app.startAndReachMenu();
    EXPECT_FALSE(app.child.see("main_indicator") || app.child.see("downloadAllNew"));
    // There is no release, so the page is checked while still held, when it might have followed
    // the finger.
    app.stage.press({900, 500});
    app.stage.move({700, 100});
    app.screen.tick(2);
    EXPECT_EQ(app.page().scrollWindow(), (Rect{0, 0, SmallApp::W, SmallApp::H}));
}

TEST(Menu, TheHintGoesAtTheFirstPressAndThenNothingRuns) {
    SmallApp app(longPage);
    app.startAndReachMenu();
    const Rect hint = app.child.see("main_indicator").stageBox();
    EXPECT_EQ(hint.rounded(), (Rect{900, 336, 72, 144}));

    // The hand itself can be grabbed, and the page moves with it.
    app.child.drag(hint.centre(), hint.centre() - Point{0, 20});
    EXPECT_FALSE(app.child.see("main_indicator"));
    EXPECT_GT(app.scrollPosition(), 0);
    app.child.wait(10s);
    // Nothing may keep scrolling once the page has come to rest.
    EXPECT_FALSE(app.document->menu().scrolling());
}

TEST(Menu, ComesBackWhereItWasTappedAndLeavesNothingBehind) {
    SmallApp app(longPage);
    app.startAndReachMenu();
    // Taken before the game opens, these counts reveal callbacks or clips that a round trip leaves
    // behind.
    const std::size_t running = app.stage.runningCount();
    const std::size_t shown = app.stage.root().children().size();
    app.child.drag({900, 500}, {900, 480});
    app.child.wait(10s);
    const double position = app.scrollPosition();
    // The drag covers only 20, so the rest of the way comes from the page gliding on after the
    // release.
    ASSERT_GT(position, 100);

    app.open(1);
    EXPECT_EQ(app.stage.root().children().size(), 2);  // the game and its home button
    app.child.tap(app.child.see("btnHome"));
    EXPECT_TRUE(app.child.see("loadingCover"));
    app.screen.tick();
    EXPECT_EQ(app.scrollPosition(), position);
    EXPECT_EQ(app.stage.runningCount(), running);
    EXPECT_EQ(app.stage.root().children().size(), shown);
}

TEST(Menu, AWobblyTapAtTheTopOpensTheGameAndLeavesNoGap) {
    SmallApp app(longPage);
    app.startAndReachMenu();
    // Moving 3 across and 10 down still counts as a tap. The downward pull at the top must not be
    // remembered as a position above 0.
    app.child.drag({150, 250}, {153, 260});
    ASSERT_EQ(app.scene(), "LoadGames");
    app.stage.notify(Notice::backKey);
    app.waitForMenu();
    EXPECT_EQ(app.scrollPosition(), 0);
}

TEST(Menu, DisabledThumbnailsAndPartsOpenNothing) {
    SmallApp app({{{"One"}, {"clickDisabled", "Missing_Purchase"}, {"Two"}}});
    app.startAndReachMenu();
    // The pack is missing, but a disabled item does not show the frame for fetching, nor does it
    // call for the download-all button.
    EXPECT_EQ(app.thumbnails()[1].currentFrame(), 1);
    EXPECT_FALSE(app.child.see("downloadAllNew"));
    app.open(1);
    EXPECT_EQ(app.stage.soundCount(), 1);

    // A tap on this part of a working thumbnail silences the music but opens no game.
    app.child.tap(app.thumbnails()[0]["clickdisabled"]);
    EXPECT_TRUE(app.inMenu());
    EXPECT_EQ(app.stage.soundCount(), 0);
}

TEST(Menu, LeavesOutClipsThatCannotBeLoaded) {
    SmallApp app({{{"One", "", 0, "absent.clip"}, {"Two", "", 0, "bg.clip"}, {"Three"}}});
    fs::remove(app.assets / "allswfs/header.clip");
    bake::writeFile(app.assets / "allswfs/logo.clip", "damaged");
    app.startAndReachMenu();
    EXPECT_THAT(app.child.takeErrors(),
                ElementsAre(HasSubstr("header.clip"), HasSubstr("logo.clip"),
                            HasSubstr("absent.clip"), HasSubstr("bg.clip: it has no btn")));

    ASSERT_EQ(app.thumbnails().size(), 1);
    // Only Three is left, so index 0 now means its thumbnail.
    app.open(0);
    EXPECT_THAT(app.takeAnalytics(), testing::Contains("Game Opened: Three"));
}

}  // namespace
}  // namespace vombu::test
