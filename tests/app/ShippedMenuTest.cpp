/*
 * Runs the whole app on the menu that ships, and checks that menu against the registry of games
 * and against a written plan. Other tests wait for the menu, open items from their thumbnails and
 * go back by the home button or the back key, watching which sounds, clips and bare pixels remain.
 * An item that names a pack to download needs that pack installed before it is opened.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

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
    // Unordered but counted, so a game listed twice fails as surely as one left out.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(registered));
}

// The plan's table: for each band, its rows of items separated by semicolons, five to a row, with
// the games' names given without "PreK_" and other names in backticks.
std::vector<std::tuple<std::size_t, int, double, std::string>> plannedPlaces() {
    constexpr double columns[] = {0.150, 0.325, 0.500, 0.675, 0.850};
    std::ifstream plan(VOMBU_MENU_PLAN);
    std::vector<std::tuple<std::size_t, int, double, std::string>> places;
    for (std::string line; std::getline(plan, line);) {
        std::vector<std::string> cells;
        // The cell is added inside the condition, so the read that fails leaves an empty cell
        // behind. A row of four columns between bars thus gives six cells: an empty one before the
        // first bar, the four columns, and that last one.
        for (std::stringstream row(line); std::getline(row, cells.emplace_back(), '|');) {
        }
        // Keeps the rows whose first column is a space and then a digit, which passes over
        // headings, rules and other text of the plan.
        if (cells.size() < 6 || cells[1].empty() || !std::isdigit(cells[1][1])) continue;
        const std::size_t band = std::stoul(cells[1]);
        std::stringstream rows(cells[4]);
        for (auto [rowText, row] = std::pair{std::string(), 0}; std::getline(rows, rowText, ';');
             ++row) {
            std::stringstream names(rowText);
            for (auto [name, column] = std::pair{std::string(), 0}; std::getline(names, name, ',');
                 ++column) {
                std::erase_if(name, [](char c) { return c == ' '; });
                // The spaces had to go first, or the backtick might not be at the front.
                // PeekabooNumbers becomes PreK_PeekabooNumbers, while a name in backticks just
                // loses them. A row can hold five names at most, one for each entry of columns.
                const bool literal = name.starts_with('`');
                std::erase(name, '`');
                places.emplace_back(band, row, columns[column], literal ? name : "PreK_" + name);
            }
        }
    }
    return places;
}

TEST(ShippedMenu, PutsEveryItemOfThePlanInItsPlaceAndNothingElse) {
    const auto planned = plannedPlaces();
    // A plan that cannot be opened yields no places, and is caught here before the lists are
    // compared.
    ASSERT_EQ(planned.size(), 63u) << "sixty games and three rhymes";
    std::vector<std::tuple<std::size_t, int, double, std::string>> shipped;
    for (const shell::MenuItem& item : shippedMenu().items) {
        if (!item.clickDisabled()) {
            // The columns are compared as exact doubles, so the menu must give the very fractions
            // in the table above, such as 0.325.
            shipped.emplace_back(item.belowlogo, item.row, item.column, item.openfile);
        }
    }
    EXPECT_THAT(shipped, testing::UnorderedElementsAreArray(planned));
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
    // The three are option3, the game's parting pick and the twin. If the first pick were cut
    // short, the count would drop to 2 while the twin still plays.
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
        // On a phone the game is gone in all three cases, whether the app quit, the player had
        // left or the game was closed; on a desktop it stays open.
        EXPECT_EQ(stillOpen, device == Device::System::desktop) << game;
    }
}

TEST(ShippedMenu, NoThumbnailOverlapsAnother) {
    RunningApp running;
    running.waitForMenu();
    const auto thumbnails = running.child.see("extraspace").parent().childrenContaining("btn");
    for (auto one = thumbnails.begin(); one != thumbnails.end(); ++one) {
        // Stops short of one, so each pair is compared once and no thumbnail with itself.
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
            // The first flick pulls the page down from the top, and the next two push it up
            // towards the bottom.
            flick == 0 ? running.child.drag(top, bottom, Frames(6))
                       : running.child.drag(bottom, top, Frames(6));
            // Looked at as soon as the drag ends, while the page may still lie beyond its end. The
            // wait then lets it settle before the next flick.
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
    // The revision is noted after the tap that dismisses the hint, so ten idle seconds must leave
    // it as it was.
    const auto atRest = running.stage.revision();
    running.child.wait(10s);
    EXPECT_EQ(running.stage.revision(), atRest);
}

}  // namespace
}  // namespace vombu::test
