/*
 * Runs the whole app against a content server: one tap downloads every pack, then the menu's items
 * are played through in a chain. It is repeated for desktop and iOS.
 */
#include <gmock/gmock.h>

#include "support/ChainPlayer.hpp"
#include "support/ContentServer.hpp"

namespace vombu::test {
namespace {

using System = Device::System;

struct DownloadAll : testing::TestWithParam<System> {};

TEST_P(DownloadAll, FetchesEveryPackOfTheSiteAndEachThenPlaysToItsEnd) {
    const ContentServer server;
    platform::Settings settings{.device = GetParam()};
    // The settings must point at the server before the app is started with them.
    server.pointAtIt(settings);
    RunningApp running({1280, 720}, settings);
    Player& child = running.child;

    running.waitForMenu();
    child.tap(child.see("downloadAllNew"));
    running.waitForMenu();
    EXPECT_FALSE(child.see("downloadAllNew"));
    // One event is expected for each entry in the site's folder, so new packs need no change here.
    const fs::directory_iterator zips(buildFolder() / "site/nurseryzip");
    EXPECT_EQ(child.timesSent(downloads::contentDownloadedForOther),
              std::distance(begin(zips), end(zips)));

    std::vector<std::string> names;
    for (const shell::MenuItem& item : shippedMenu().items) names.push_back(item.openfile);
    // Only the first item is chosen by hand; the rest must follow in menu order.
    running.choose(names.front());
    EXPECT_EQ(ChainPlayer(running).finishItems(names.size()), names);
}

INSTANTIATE_TEST_SUITE_P(On, DownloadAll, testing::Values(System::desktop, System::ios),
                         [](const auto& info) {
                             return info.param == System::ios ? "ios" : "desktop";
                         });

}  // namespace
}  // namespace vombu::test
