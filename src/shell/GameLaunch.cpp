/*
 * Runs the one game that is open: finds its factory by class name, makes the controller, loads the
 * clip from the app or from a downloaded pack, and then gives the controller that clip and a home
 * button. The controller is held from open() on, but gets its home only when the clip's callback
 * reaches start(). A failed load goes through fail(), which tears the game down before it tells
 * the listener.
 */
#include "shell/GameLaunch.hpp"

#include <utility>

#include "runtime/world/Files.hpp"
#include "runtime/world/Journal.hpp"
#include "shell/ClipFiles.hpp"

namespace vombu::shell {
namespace {

constexpr double homeHeight = 0.12;  // of the screen's

}  // namespace

GameLaunch::GameLaunch(Stage& stage, const Screen& screen, GameRegistry games,
                       downloads::DownloadDataDocClass& downloadManager, Listener listener)
    : stage(stage),
      screen(screen),
      games(std::move(games)),
      downloadManager(downloadManager),
      listener(std::move(listener)),
      layer(stage) {}

bool GameLaunch::open(const std::string& className, const MenuItem& item) {
    const auto factory = games.find(className);
    if (factory == games.end()) {
        stage.world().journal.error("there is no game " + className);
        return false;
    }
    layer.scope.onError([this] { fail(); });
    gameCls = factory->second(stage);
    loadClip(item);
    return true;
}

void GameLaunch::loadClip(const MenuItem& item) {
    const auto loaded = [this](const Clip& root) { start(root); };
    if (item.free()) {
        layer.scope.loadClip(clipFile(File::inApp("freegames") / item.openfile), loaded);
        return;
    }
    const std::string pack = packHolding(item);
    layer.scope.loadClip(storedClipFile(pack, item.openfile), loaded,
                         [this, pack](const std::string& reason) {
                             stage.world().journal.error(reason);
                             // With the broken pack gone, the thumbnail offers the download again.
                             if (!pack.empty()) downloadManager.removePack(pack);
                             // Comes after the removal, because MainDoc answers a failure by going
                             // to the menu, which should then find the pack missing.
                             fail();
                         });
}

// Of several packs, the first that has the game's clip.
std::string GameLaunch::packHolding(const MenuItem& item) const {
    const auto packs = downloads::packsOf(item.downloadname);
    for (const downloads::ListItem& pack : packs) {
        if (stage.world().files.exists(storedClipFile(pack.name, item.openfile))) return pack.name;
    }
    // None holds the clip: the first name goes into the load, whose handler reports the failure.
    // front() needs at least one pack in the list.
    return packs.front().name;
}

void GameLaunch::start(const Clip& root) {
    layer.show(root);
    const Clip gameHomeBtn = layer.show(stage.make("btnHome"));
    screen.scalingheight(gameHomeBtn, homeHeight);
    layer.scope.on(gameHomeBtn, Pointer::click, listener.homeTapped);
    gameCls->setHome(root, gameHomeBtn);
}

void GameLaunch::unloadCurrentSWF() {
    // Emptying the member first means that a call made again during teardown finds no controller,
    // while the local pointer keeps this one alive until removeAllStuff() has returned.
    if (const auto game = std::exchange(gameCls, nullptr)) {
        stage.retire(game);
        game->removeAllStuff();
    }
    layer.clear();
}

void GameLaunch::fail() {
    unloadCurrentSWF();
    listener.failed();
}

}  // namespace vombu::shell
