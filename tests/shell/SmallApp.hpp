#pragma once

#include <gmock/gmock.h>

#include "platform/DiskFiles.hpp"
#include "shell/AnalyticsLog.hpp"
#include "shell/MainDoc.hpp"
#include "support/Player.hpp"
#include "support/Sketch.hpp"

// The real shell and download manager on an app folder of plain rectangles, with toy games.
namespace vombu::test {

using Strings = std::vector<std::string>;

// A button of the menu file. Its thumbnail is 100 by 123, with its origin at the top's middle.
struct Button {
    std::string openfile;
    std::string downloadname;
    int row = 0;
    std::string thumbnail = "thumb.clip";
    std::string transition = "transition.clip";
    std::string gotoscene = "1-LoadGames";
};
using Bands = std::vector<std::vector<Button>>;

std::string menuXml(const Bands& bands);

// What has been asked of the toy games: "made", "setHome", "removeAllStuff". "One", "Two" and
// "Three" end when their part `goal` is tapped, and throw when `trap` is.
Strings& gameCalls();

// Has every pack, each holding one clip. It answers at once unless it is stalled.
class PackServer final : public Http {
public:
    std::unique_ptr<Transfer> get(const std::string& url, std::size_t maxBytes) override;

    Strings zipsAskedFor;  // by path
    Strings stalledOn;
};

struct MeasuredFiles final : platform::DiskFiles {
    using DiskFiles::DiskFiles;
    std::uint64_t freeSpace() const override { return free; }

    std::uint64_t free = std::uint64_t{1} << 40;
};

class SmallApp {
public:
    static constexpr double W = 1000, H = 600;
    static constexpr int transitionFrames = 20;
    static constexpr std::string_view analyticsKey = "KEY0KEY1KEY2KEY3KEY4";

    // The app folder can be changed until the app is started.
    explicit SmallApp(const Bands& bands, Device::System device = Device::System::android);

    void start();
    void startAndReachMenu();
    void waitForMenu();
    // Taps the n-th thumbnail of the page, and lets the game load.
    void open(std::size_t index);
    // Reaches the goal, sits through the transition, and lets the next game load.
    void finishGame();

    void writeLibrary(const Strings& without = {}) const;
    void storeGame(const std::string& pack, const std::string& game) const;

    std::string scene() const;
    bool inMenu() { return scene() == "LoadScrollBtn" && document->menu().built(); }
    bool quit() const { return screen.device().state.quit; }
    std::vector<Clip> thumbnails() const { return page().childrenContaining("btn"); }
    Clip page() const;
    double scrollPosition() const { return page().scrollWindow().value().y; }
    // Those logged since the last call: "Game Opened: One".
    Strings takeAnalytics();

    TemporaryFolder assets, storage;
    std::shared_ptr<MeasuredFiles> files;
    offscreen::Offscreen screen;
    Stage& stage = screen.stage();
    Player child{screen};
    PackServer server;
    shell::AnalyticsLog analytics{stage.world()};
    std::optional<downloads::DownloadDataDocClass> downloadManager;
    std::optional<shell::MainDoc> document;
};

}  // namespace vombu::test
