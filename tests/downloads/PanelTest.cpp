/*
 * Checks what the download panel shows, both when driven directly through its show methods and
 * during whole downloads whose progress a Tap controls. The direct tests go through progress
 * figures and screen shapes, checking which parts are on display, where they lie and whether the
 * buttons can be reached. In the download tests, raising tap->allowed lets the server send more,
 * and the test then waits for the panel or the download to follow.
 */
#include <gmock/gmock.h>

#include "DownloadSession.hpp"

namespace vombu::test {
namespace {

using namespace downloads;
using testing::UnorderedElementsAre;
using Fit = DownloadPanel::Fit;

constexpr std::uint64_t mebibyte = 1 << 20;

// Looks at direct children only. Those with names starting in "instance" are left out, so the
// expected lists need not mention them.
std::vector<std::string> shownParts(const Clip& panel) {
    std::vector<std::string> names;
    for (const Clip& part : panel.children()) {
        if (part.visible() && !part.name().starts_with("instance")) names.push_back(part.name());
    }
    return names;
}

// Also checks that look and behaviour agree: full opacity with a click listener, half without.
bool cancelIsLive(const DownloadSession& on) {
    const Clip button = on.part("cancelBtn");
    EXPECT_EQ(button.alpha(), button.listensFor(Pointer::click) ? 1 : 0.5);
    return button.listensFor(Pointer::click);
}

TEST(Panel, ShowsRoundedPercentagesAndWholeMegabytes) {
    // 1 of 200 bytes is 0.5% and rounds up to 1. A total of 3.5 MiB is cut down to "3 MB", while 1
    // MiB of it is 28.57% and shows as 29. One byte short of a mebibyte still reads "< 1 MB".
    constexpr struct {
        std::uint64_t loaded, total;
        int percent;
        const char* size;
    } cases[] = {{1, 200, 1, "< 1 MB"},
                 {199, 200, 100, "< 1 MB"},
                 {1, mebibyte - 1, 0, "< 1 MB"},
                 {mebibyte / 3, mebibyte, 33, "1 MB"},
                 {mebibyte, 7 * mebibyte / 2, 29, "3 MB"}};
    DownloadSession on;
    for (const auto& [loaded, total, percent, size] : cases) {
        // The size is not renewed when a later stream has another total, so each case gets a new
        // panel.
        DownloadPanel panel(on.screen.stage(), Screen(on.screen.stage()), Fit::wholeScreen);
        panel.showDownload("", [] {});
        panel.showProgress(loaded, total);
        const Clip& clip = panel.clip();
        EXPECT_EQ(clip["pertext"].text(), std::to_string(percent) + "%");
        EXPECT_EQ(clip["sizetext"].text(), size);
        // The bar follows the rounded percentage, not the exact share.
        EXPECT_NEAR(clip["procBar"].width(), percent * clip["procBg"].width() / 100, 0.01);
        EXPECT_NEAR(clip["procBar"].box().x, clip["procBg"].box().x, 0.01);
    }
}

TEST(Panel, ANewStreamRevivesCancelButNotTheSize) {
    DownloadSession on;
    const auto tap = std::make_shared<Tap>();
    // 199 of 200 bytes round to 100%, so the first stream breaks off with the panel already at its
    // highest figure.
    on.server.on(mirrorZip, cutShort(std::string(200, 'x'), 199));
    on.server.on(bucketZip, trickle(std::string(2 * mebibyte, 'x'), tap));
    on.manager.DownloadFiles(pack);
    EXPECT_EQ(on.message(), "Downloading Count the Ducks");
    on.waitForRequest(bucketZip);
    EXPECT_EQ(on.part("pertext").text(), "100%");
    EXPECT_TRUE(cancelIsLive(on));

    tap->allowed = mebibyte;
    on.child.waitUntil([&] { return on.part("pertext").text() == "50%"; });
    // The size still comes from the first stream's 200 bytes, not from the 2 MiB now arriving.
    EXPECT_EQ(on.part("sizetext").text(), "< 1 MB");
    // One byte is held back, yet the rounded figure is 100%, and that is enough to switch cancel
    // off.
    tap->allowed = 2 * mebibyte - 1;
    on.child.waitUntil([&] { return on.part("pertext").text() == "100%"; });
    EXPECT_FALSE(cancelIsLive(on));
}

TEST(Panel, WithoutATotalTheBarWaits) {
    DownloadSession on;
    const auto tap = std::make_shared<Tap>(100);
    on.server.on(mirrorZip, trickleInChunks(zipOf(packFiles), tap));
    on.manager.DownloadFiles(pack);
    on.waitForRequest(mirrorZip);
    on.screen.tick(5);
    EXPECT_EQ(on.part("pertext").text(), "0%");
    EXPECT_EQ(on.part("sizetext").text(), "");
    EXPECT_FALSE(on.part("procBar").visible());
    tap->allowed = SIZE_MAX;
    on.finish();
    EXPECT_EQ(on.stored(), packFiles);
}

void expectAllInSightAndReach(DownloadSession& on, const Clip& panel, const std::string& picture) {
    SCOPED_TRACE(picture);
    const auto [width, height] = on.screen.stage().size();
    for (const std::string& name : shownParts(panel)) {
        const Rect box = panel[name].stageBox();
        // A part that lies wholly on the screen loses nothing when its box is cut to the screen.
        EXPECT_NEAR(box.intersected({0, 0, width, height}).height, box.height, 0.01) << name;
        EXPECT_NEAR(box.intersected({0, 0, width, height}).width, box.width, 0.01) << name;
        if (!name.ends_with("Btn")) continue;
        EXPECT_GE(box.height, 0.11 * height) << name;
        EXPECT_TRUE(on.child.reach(panel[name])) << name;
    }
    // Points just inside two opposite corners must hit the cover, so touches beside the panel do
    // not get through to what lies behind.
    for (const Point corner : {Point{0.5, 0.5}, Point{width - 0.5, height - 0.5}}) {
        EXPECT_TRUE(on.child.see("cover").contains(on.screen.stage().targetAt(corner)));
    }
    on.child.takePicture("downloads/" + picture);
}

TEST(Panel, EveryStateSuitsEveryScreen) {
    for (const auto& [shape, size] : shapes) {
        DownloadSession on({.size = size});
        Stage& stage = on.screen.stage();
        const auto check = [&, shape = shape](const DownloadPanel& panel,
                                              const std::string& state) {
            on.screen.tick(20);
            expectAllInSightAndReach(on, panel.clip(), state + "-" + shape);
        };
        {
            // The inner block destroys this panel before the alert is made, so the two never exist
            // together.
            DownloadPanel panel(stage, Screen(stage), Fit::wholeScreen);
            panel.showDownload("Peekaboo Shapes", [] {});
            EXPECT_THAT(shownParts(panel.clip()),
                        UnorderedElementsAre("downloadingText1", "pertext", "sizetext", "procBg",
                                             "proBorder", "mainProcBar", "cancelBtn"));
            check(panel, "starting");
            panel.showProgress(5 * mebibyte, 8 * mebibyte);
            check(panel, "streaming");
            panel.showProgress(8 * mebibyte, 8 * mebibyte);
            check(panel, "unpacking");
            panel.showFailure(offlineMessage, [] {});
            EXPECT_THAT(shownParts(panel.clip()),
                        UnorderedElementsAre("downloadingText1", "OkBtn"));
            check(panel, "offline");
        }
        DownloadPanel alert(stage, Screen(stage), Fit::screenWidth);
        alert.showAlert("Enough storage space is not available on your device.", [] {});
        EXPECT_EQ(alert.clip()["sizetext"].text(), "");
        check(alert, "alert");
    }
}

}  // namespace
}  // namespace vombu::test
