#include <gmock/gmock.h>

#include "PreK/Registry.hpp"
#include "common/Sounds.hpp"
#include "shell/ClipFiles.hpp"
#include "support/RunningApp.hpp"

// The whole app on the baked app folder.
namespace vombu::test {
namespace {

TEST(ShippedMenu, ListsEveryGameOnce) {
    std::vector<std::string> listed, registered;
    for (const shell::MenuItem& item : shippedMenu().items) {
        if (item.gotoscene == shell::scenes::game) listed.push_back("PreK." + item.openfile);
    }
    for (const auto& [name, factory] : PreK::registry()) registered.push_back(name);
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(registered));
}

TEST(ShippedMenu, ComesAfterAnIntroThatCountsAloud) {
    RunningApp running;
    running.waitForMenu();
    EXPECT_THAT(running.child.heard(), testing::ElementsAre("IntroTune", "1", "2", "3", "4", "5",
                                                            "Cheerkids1", "option3"));
    EXPECT_EQ(running.stage.soundCount(), 1);
}

TEST(ShippedMenu, EveryItemOpensFromItsThumbnailAndHasItsTransition) {
    const shell::MenuFile file = shippedMenu();
    RunningApp running;
    for (const shell::MenuItem& item : file.items) {
        if (!item.downloadname.empty()) installPack(item.downloadname, running.storage.path());
    }
    for (const shell::MenuItem& item : file.items) {
        SCOPED_TRACE(item.openfile);
        running.waitForMenu();
        running.child.tap(running.menu.reveal(item.openfile));
        running.child.waitUntil([&] { return static_cast<bool>(running.child.see("btnHome")); });
        running.child.tap(running.child.see("btnHome"));
        EXPECT_TRUE(running.stage.loadClip(shell::menuClipFile(item.transition)).find("bg"));
    }
}

TEST(ShippedMenu, AGamesPartingSoundOutlastsItsTeardownAndTheReturnToTheMenu) {
    RunningApp running;
    running.waitForMenu();
    running.child.tap(running.menu.reveal("PreK_PopTheCorrectNumber"));
    running.child.wait(2s);
    running.child.forgetSounds();
    running.child.tap(running.child.see("btnHome"));
    EXPECT_THAT(running.child.heard(), testing::UnorderedElementsAre("option3", "Sfx pick"));

    // A second pick, begun at the same moment, shows how long the first must last.
    Scope ear(running.stage);
    const Channel twin = ear.play(effectFile("Sfx/Sfx pick"));
    for (; twin.playing(); running.screen.tick()) ASSERT_EQ(running.stage.soundCount(), 3);
    EXPECT_TRUE(running.menu.built());
    EXPECT_EQ(running.stage.soundCount(), 1);
}

TEST(ShippedMenu, OnlyMagicalNumbersQuitsInTheBackgroundAndOnlyWhileItIsOpenOnAPhone) {
    struct Case {
        std::string game;
        Device::System device;
        bool leftBefore, quits;
    };
    const Case cases[] = {{"PreK_MagicalNumbers", Device::System::android, false, true},
                          {"PreK_MagicalNumbers", Device::System::android, true, false},
                          {"PreK_MagicalNumbers", Device::System::desktop, false, false},
                          {"PreK_PeekabooNumbers", Device::System::android, false, false}};
    for (const auto& [game, device, leftBefore, quits] : cases) {
        RunningApp running({1280, 720}, {.device = device});
        installPack("PreK_MagicalNumbers_Purchase", running.storage.path());
        running.choose(game);
        running.child.waitUntil([&] { return static_cast<bool>(running.child.see("btnHome")); });
        if (leftBefore) running.stage.notify(Notice::backKey);

        running.stage.notify(Notice::deactivate);
        EXPECT_EQ(running.screen.device().state.quit, quits) << game;
        const bool stillOpen = static_cast<bool>(running.child.see("btnHome"));
        EXPECT_EQ(stillOpen, device == Device::System::desktop) << game;
    }
}

TEST(ShippedMenu, NoThumbnailOverlapsAnother) {
    RunningApp running;
    running.waitForMenu();
    const auto thumbnails = running.child.see("extraspace").parent().childrenContaining("btn");
    for (auto one = thumbnails.begin(); one != thumbnails.end(); ++one) {
        for (auto other = thumbnails.begin(); other != one; ++other) {
            EXPECT_FALSE(one->overlaps(*other)) << "item " << one - thumbnails.begin();
        }
    }
}

TEST(ShippedMenu, LeavesNoEdgeBareOnAnyScreen) {
    for (const auto& [shape, size] : shapes) {
        SCOPED_TRACE(shape);
        RunningApp running(size);
        const auto look = [&, shape = shape](const std::string& moment) {
            EXPECT_EQ(running.barePixels(), 0) << moment;
            running.child.takePicture("shell/" + moment + "-" + shape);
        };
        running.child.wait(500ms);
        look("splash");
        running.child.wait(3s);
        look("intro");
        running.waitForMenu();
        look("menu-top");

        // Pulled as far as it goes past the top, then down the whole page and past the bottom.
        const Point top{5, 1}, bottom{5, size.height - 1};
        for (int flick = 0; flick < 3; ++flick) {
            flick == 0 ? running.child.drag(top, bottom, Frames(6))
                       : running.child.drag(bottom, top, Frames(6));
            EXPECT_EQ(running.barePixels(), 0) << "flick " << flick;
            running.child.waitUntil([&] { return !running.menu.scrolling(); });
        }
        look("menu-bottom");
    }
}

TEST(ShippedMenu, DrawsNothingAtRestOnceTheHintIsGone) {
    RunningApp running;
    running.waitForMenu();
    running.child.tapAt({1, 1});
    running.screen.tick();
    const auto atRest = running.stage.revision();
    running.child.wait(10s);
    EXPECT_EQ(running.stage.revision(), atRest);
}

}  // namespace
}  // namespace vombu::test
