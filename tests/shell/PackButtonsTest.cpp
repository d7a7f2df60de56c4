/*
 * Checks how missing packs are fetched, by a tap on one thumbnail or by the button for all. The
 * server records the zips it is asked for, and the thumbnails show the outcome: frame 2 for a pack
 * to fetch, frame 1 for one that is ready. A finished download rebuilds the menu, so clips held
 * from before no longer belong to it. Free space is set by hand to reach the limits.
 */
#include "SmallApp.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Bands threeMissing{{{"One", "A_Purchase"}, {"Two", "B_Purchase"}, {"Three", "C_Purchase"}}};

std::vector<int> thumbnailFrames(const SmallApp& app) {
    std::vector<int> frames;
    for (const Clip& btn : app.thumbnails()) frames.push_back(btn.currentFrame());
    return frames;
}

// Writes the whole file, so a second call would replace the first pack's entry. The tests call it
// before the app starts.
void listPack(const SmallApp& app, const std::string& pack, std::uint64_t size) {
    bake::writeFile(app.assets / "filemanager.xml", "<filemanager><fileman fileName='" + pack +
                                                        "' size='" + std::to_string(size) +
                                                        "'/></filemanager>");
}

TEST(PackButtons, ATapFetchesOnePackAndTheMenuComesBackInPlace) {
    SmallApp app(
        {{{"One", "A_Purchase", 1}, {"Two", "B_Purchase", 1}, {"Three", "A_Purchase", 4}}});
    app.startAndReachMenu();
    EXPECT_THAT(thumbnailFrames(app), ElementsAre(2, 2, 2));
    app.child.drag({900, 500}, {900, 480});
    app.child.wait(10s);
    const double position = app.scrollPosition();

    app.open(0);
    app.waitForMenu();
    EXPECT_THAT(app.server.zipsAskedFor, ElementsAre("A_Purchase.zip"));
    // One and Three share a pack, so a single download makes both ready.
    EXPECT_THAT(thumbnailFrames(app), ElementsAre(1, 2, 1));
    EXPECT_EQ(app.scrollPosition(), position);
    EXPECT_EQ(app.stage.soundCount(), 1);
}

TEST(PackButtons, EachKindOfNameFetchesTheRightZip) {
    // The ending of a name picks the folder on the server, and a part from ^ on is dropped. In a
    // list, packs already stored are passed over, and a tap fetches only the first missing one.
    const std::pair<const char*, const char*> zips[] = {
        {"A_Free", "A_Free.zip"},
        {"A_StGm", "StoryGames/A_StGm.zip"},
        {"Tale", "StoryFiles/Tale.zip"},
        {"A_Purchase^a", "A_Purchase.zip"},
        {"Here_Free$1,A_Free$1,B_Free$1", "A_Free.zip"}};
    for (const auto& [name, zip] : zips) {
        SmallApp app(Bands{{{"One", name}}});
        app.storeGame("Here_Free", "One");
        app.startAndReachMenu();
        app.open(0);
        app.waitForMenu();
        EXPECT_THAT(app.server.zipsAskedFor, ElementsAre(zip));
    }
}

TEST(PackButtons, APackThatHasComeMeanwhileIsNotFetched) {
    SmallApp app(threeMissing);
    app.startAndReachMenu();
    // The pack arrives after the menu was built, so the tap has to look at the storage again
    // instead of relying on the thumbnail's frame.
    app.storeGame("A_Purchase", "One");
    app.open(0);
    EXPECT_FALSE(app.child.see("MainProcBar"));
}

TEST(PackButtons, ListedPacksNeedTheirSizeAnd220MiBToSpare) {
    SmallApp app(threeMissing);
    listPack(app, "A_Purchase", 5000);
    // The pack needs 5000 + 230,686,720 = 230,691,720 bytes, and this is one byte less. The
    // increment further down makes it exactly enough.
    app.files->free = 5000 + 220 * 1'048'576 - 1;
    app.startAndReachMenu();
    const Clip page = app.page();

    app.open(0);
    EXPECT_EQ(app.child.see("downloadingText1").text(),
              "Enough storage space is not available on your device.");
    // While the message is up, the thumbnails beneath it cannot be reached.
    EXPECT_FALSE(app.child.see("cancelBtn") || app.child.reach(app.thumbnails()[1]));
    app.child.tap(app.child.see("OkBtn"));
    app.child.wait(1s);
    EXPECT_FALSE(app.child.see("cover"));
    EXPECT_EQ(app.page(), page);
    EXPECT_THAT(app.server.zipsAskedFor, IsEmpty());

    ++app.files->free;
    app.open(0);
    app.waitForMenu();
    // B_Purchase is not listed, so its size is unknown and it is fetched even with no space
    // reported.
    app.files->free = 0;
    app.open(1);
    app.waitForMenu();
    EXPECT_THAT(thumbnailFrames(app), ElementsAre(1, 1, 2));
}

TEST(PackButtons, DownloadAllFetchesEveryPackBeforeItRebuildsTheMenu) {
    SmallApp app({{{"One", "A_Free$1,B_Free$1"}, {"Two"}, {"Three", "C_Purchase"}}});
    app.startAndReachMenu();
    const Clip page = app.page(), button = app.child.see("downloadAllNew");
    // The right edge is at 849 + 144 = 993, which leaves 7 to the side as well as above.
    EXPECT_EQ(button.stageBox().rounded(), (Rect{849, 7, 144, 48}));

    app.child.tap(button);
    app.child.waitUntil([&] { return app.server.zipsAskedFor.size() == 3; });
    // The third zip has been asked for, yet the old page still stands: the menu is rebuilt once,
    // at the end. Unlike a tap, the button fetches both packs in a list.
    EXPECT_EQ(app.page(), page);
    app.waitForMenu();
    EXPECT_THAT(app.server.zipsAskedFor, ElementsAre("A_Free.zip", "B_Free.zip", "C_Purchase.zip"));
    EXPECT_THAT(thumbnailFrames(app), ElementsAre(1, 1, 1));
    EXPECT_FALSE(app.child.see("downloadAllNew"));
}

TEST(PackButtons, CancelEndsADownloadAllAndTheBackKeyDoesNot) {
    SmallApp app(threeMissing);
    // The second download hangs, which leaves time to try the back key and then cancel. The first
    // pack is kept and the third never asked for.
    app.server.stalledOn = {"B_Purchase"};
    app.startAndReachMenu();
    app.child.tap(app.child.see("downloadAllNew"));
    app.child.wait(2s);
    app.stage.notify(Notice::backKey);
    EXPECT_FALSE(app.quit());

    app.child.tap(app.child.see("cancelBtn"));
    app.child.wait(2s);
    EXPECT_THAT(app.server.zipsAskedFor, ElementsAre("A_Purchase.zip", "B_Purchase.zip"));
    EXPECT_THAT(thumbnailFrames(app), ElementsAre(1, 2, 2));
}

TEST(PackButtons, WhatADownloadAllFetchedBeforeSpaceRanOutCanBeOpened) {
    SmallApp app(threeMissing);
    // The pack's size equals all the free space, so with the reserve on top it can never fit.
    listPack(app, "B_Purchase", app.files->free);
    app.startAndReachMenu();
    app.child.tap(app.child.see("downloadAllNew"));
    app.child.waitUntil([&] { return static_cast<bool>(app.child.see("OkBtn")); });
    app.child.tap(app.child.see("OkBtn"));
    app.waitForMenu();
    EXPECT_THAT(thumbnailFrames(app), ElementsAre(1, 2, 2));
    EXPECT_THAT(app.server.zipsAskedFor, ElementsAre("A_Purchase.zip"));
}

TEST(PackButtons, ATapAfterAHaltedDownloadAllFetchesOnlyItsOwnPack) {
    SmallApp app(threeMissing);
    listPack(app, "A_Purchase", app.files->free);
    app.startAndReachMenu();
    app.child.tap(app.child.see("downloadAllNew"));
    app.child.tap(app.child.see("OkBtn"));
    // The halted round must be forgotten: this tap fetches C_Purchase alone and does not take up
    // the others again.
    app.open(2);
    app.waitForMenu();
    EXPECT_THAT(thumbnailFrames(app), ElementsAre(2, 2, 1));
}

}  // namespace
}  // namespace vombu::test
