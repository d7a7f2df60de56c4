/*
 * Plays one rhyme at a time from its downloaded pack. The constructor starts reading the rhyme
 * data; open() loads the clip, and start() joins the two by name and sets the player going. The
 * exits pass through tearDown() before the listener hears of them, as completed after the rhyme's
 * own event and as left otherwise.
 */
#include "shell/RhymeLaunch.hpp"

#include <algorithm>
#include <utility>

#include "runtime/world/Journal.hpp"
#include "shell/ClipFiles.hpp"

namespace vombu::shell {
namespace {

// Shares of the screen's height.
constexpr double homeHeight = 0.12;
constexpr double homeMargin = 0.02;

const File rhymeDataSource = File::inApp("RhymeData.xml");

// A rhyme "Star" lives in the pack "Star_Purchase".
std::string packOf(const std::string& rhyme) {
    return rhyme + "_Purchase";
}

}  // namespace

RhymeLaunch::RhymeLaunch(Stage& stage, const Screen& screen,
                         downloads::DownloadDataDocClass& downloadManager, Listener listener)
    : stage(stage),
      screen(screen),
      downloadManager(downloadManager),
      listener(std::move(listener)),
      scope(stage),
      layer(stage) {
    // Only rhymes need the file, so its lack is reported when one is opened.
    scope.loadText(
        rhymeDataSource, [this](const std::string& xml) { entries = parseRhymeData(xml); },
        [](const std::string& /*reason*/) {});
}

void RhymeLaunch::open(const std::string& name) {
    const std::string pack = packOf(name);
    layer.scope.onError([this] { unloadNR(); });
    layer.scope.loadClip(
        storedClipFile(pack, name), [this, name](const Clip& root) { start(name, root); },
        [this, pack](const std::string& reason) {
            // With the broken pack gone, the thumbnail offers the download again.
            downloadManager.removePack(pack);
            fail(reason);
        });
}

void RhymeLaunch::start(const std::string& name, const Clip& root) {
    // entries stays empty if the data was not read or was malformed, so such a rhyme ends here,
    // before anything is on the stage.
    const auto entry = std::ranges::find(entries, name, &RhymeEntry::swfName);
    if (entry == entries.end()) return fail(rhymeDataSource.path + " has no entry for " + name);

    layer.show(root);
    // Set before loadRhyme(), so that the rhyme's end cannot come unheard.
    layer.scope.on(rhymes::RhymeCompleted, [this] { gotoRhymeComplete(); });
    GenAS = std::make_shared<rhymes::GeneralDocClass>(stage);
    GenAS->_lyricsClass.addLyrics(packOf(name) + "/Music/" + name, entry->lyricsData,
                                  entry->numTimes, entry->type);
    GenAS->loadRhyme(root);
    showHomeButton();
}

void RhymeLaunch::showHomeButton() {
    const Clip homebtn = layer.show(stage.make("btnHome"));
    screen.scalingheight(homebtn, homeHeight);
    // Both margins come from the height, so the gaps are equal: a height of 1000 gives 20 across
    // and 20 down.
    Screen::placing(homebtn, homeMargin * screen._height, homeMargin * screen._height);
    layer.scope.on(homebtn, Pointer::click, [this] { unloadNR(); });
}

void RhymeLaunch::fail(const std::string& reason) {
    stage.world().journal.error(reason);
    unloadNR();
}

void RhymeLaunch::unloadNR() {
    tearDown();
    listener.left();
}

void RhymeLaunch::gotoRhymeComplete() {
    tearDown();
    listener.completed();
}

void RhymeLaunch::tearDown() {
    // With the member emptied first, a repeated call finds no player and just clears the layer.
    if (const auto player = std::exchange(GenAS, nullptr)) {
        stage.retire(player);
        player->removeAllStuff();
    }
    layer.clear();
}

}  // namespace vombu::shell
