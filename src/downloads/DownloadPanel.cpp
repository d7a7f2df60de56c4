/*
 * Draws the download panel over a backdrop and switches it between two views, the running download
 * and a message with OK. showDownload keeps the cancel action, so that setCancelLive can take the
 * button's handler off and put it back later. showAlert clears the scope before it adds the
 * handler for OK, so Cancel does not survive into the message. The destructor takes both clips off
 * the stage.
 */
#include "downloads/DownloadPanel.hpp"

#include <algorithm>
#include <utility>

namespace vombu::downloads {
namespace {

constexpr std::uint64_t mebibyte = 1 << 20;
constexpr double deadButtonAlpha = 0.5;

// Halves round up.
std::uint64_t percentOf(std::uint64_t loaded, std::uint64_t total) {
    // Adding `total`, half of the divisor, does the rounding: 995 of 1000 gives (199000 + 1000) /
    // 2000 = 100, and 994 gives 99. The min holds the result at 100 if more arrives than was
    // announced.
    return (200 * std::min(loaded, total) + total) / (2 * total);
}

std::string sizeText(std::uint64_t bytes) {
    return bytes < mebibyte ? "< 1 MB" : std::to_string(bytes / mebibyte) + " MB";
}

// Keeps the clip's proportions, and leaves no edge of the screen bare.
void coverScreen(const Screen& screen, const Clip& clip) {
    screen.scalingwidth(clip, 1);
    if (clip.height() < screen._height) screen.scalingheight(clip, 1);
}

}  // namespace

DownloadPanel::DownloadPanel(Stage& stage, const Screen& screen, Fit fit)
    : scope(stage), cover(stage.make("cover")), panel(stage.make("MainProcBar")) {
    coverScreen(screen, cover);
    cover.setPosition(screen.centre());
    fit == Fit::wholeScreen ? coverScreen(screen, panel) : screen.scalingwidth(panel, 1);
    panel.setPosition({screen._width / 2, screen._height});
    panel["downloadingText2"].hide();
    stage.root().addChild(cover);
    stage.root().addChild(panel);
}

DownloadPanel::~DownloadPanel() {
    panel.removeFromParent();
    cover.removeFromParent();
}

void DownloadPanel::showAlert(const std::string& message, Action ok) {
    panel["downloadingText1"].setText(message);
    for (const char* part :
         {"procBar", "procBg", "proBorder", "mainProcBar", "pertext", "cancelBtn"}) {
        panel[part].hide();
    }
    panel["OkBtn"].show();
    scope.clear();
    scope.on(panel["OkBtn"], Pointer::click, std::move(ok));
}

void DownloadPanel::showDownload(const std::string& title, Action cancel) {
    panel["downloadingText1"].setText("Downloading " + title);
    panel["procBar"].setWidth(1);
    panel["procBar"].hide();
    panel["mainProcBar"].setMask(panel["procBar"]);
    panel["OkBtn"].hide();
    // Stored first, because setCancelLive registers whatever `onCancel` holds.
    onCancel = std::move(cancel);
    setCancelLive(true);
}

void DownloadPanel::showProgress(std::uint64_t loaded, std::uint64_t total) {
    // percentOf would divide by zero.
    if (total == 0) return;
    const std::uint64_t nPercent = percentOf(loaded, total);
    panel["pertext"].setText(std::to_string(nPercent) + "%");
    panel["procBar"].show();
    panel["procBar"].setWidth(nPercent * panel["procBg"].width() / 100);
    // Rounding brings this on from 99.5 %, a little before the last byte.
    if (nPercent == 100) setCancelLive(false);
    // exchange returns the old flag, so a second source with another total leaves the first size
    // standing.
    if (!std::exchange(filesizeentered, true)) panel["sizetext"].setText(sizeText(total));
}

void DownloadPanel::setCancelLive(bool live) {
    const Clip button = panel["cancelBtn"];
    button.setAlpha(live ? 1 : deadButtonAlpha);
    live ? scope.on(button, Pointer::click, onCancel) : scope.off(button, Pointer::click);
}

void DownloadPanel::showFailure(const std::string& message, Action ok) {
    panel["sizetext"].hide();
    showAlert(message, std::move(ok));
}

}  // namespace vombu::downloads
