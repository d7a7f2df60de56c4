#include <gmock/gmock.h>

#include "app/App.hpp"
#include "support/ContentServer.hpp"
#include "support/Player.hpp"

namespace vombu::test {
namespace {

using System = Device::System;

struct DownloadAll : testing::TestWithParam<System> {};

TEST_P(DownloadAll, FetchesEveryPackOfTheSiteAndEachThenOpens) {
    const ContentServer server;
    platform::Settings settings;
    server.pointAtIt(settings);
    const TemporaryFolder storage;
    offscreen::Offscreen screen(
        {.device = GetParam(), .assets = appFolder(), .storage = storage.path()});
    Player child(screen);
    App app(screen.stage(), settings, Frames(1));
    shell::Menu& menu = app.document().menu();
    const auto waitForMenu = [&] {
        child.waitUntil([&] { return menu.built() && !child.see("cover"); }, 5min);
    };

    waitForMenu();
    child.tap(child.see("downloadAllNew"));
    waitForMenu();
    EXPECT_FALSE(child.see("downloadAllNew"));
    const fs::directory_iterator zips(buildFolder() / "site/nurseryzip");
    EXPECT_EQ(child.timesSent(downloads::contentDownloadedForOther),
              std::distance(begin(zips), end(zips)));

    const auto file =
        shell::MenuFile::parse(bake::readFile(appFolder() / "mainbuttons.xml"), "PreK");
    for (const shell::MenuItem& item : file.items) {
        if (item.downloadname.empty()) continue;
        SCOPED_TRACE(item.openfile);
        child.tap(menu.reveal(item.openfile));
        // Long enough for its first sounds, any of which the player would miss.
        child.wait(2s);
        ASSERT_TRUE(child.see("btnHome"));
        child.tap(child.see("btnHome"));
        waitForMenu();
    }
}

INSTANTIATE_TEST_SUITE_P(On, DownloadAll, testing::Values(System::desktop, System::ios),
                         [](const auto& info) {
                             return info.param == System::ios ? "ios" : "desktop";
                         });

}  // namespace
}  // namespace vombu::test
