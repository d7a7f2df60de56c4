/*
 * Turns a tap into download requests and rebuilds the menu when they are answered. Each step asks
 * for the first missing pack of one item; the event that follows leads to gotoRefreshFrame(),
 * which in a download-all sorts the items again and takes the next step, and otherwise rebuilds
 * the menu. A download-all stops when nothing remains, when a retry event comes or when space runs
 * out.
 */
#include "shell/PackButtons.hpp"

#include "runtime/world/Files.hpp"

namespace vombu::shell {

using namespace downloads;

PackButtons::PackButtons(Stage& stage, const Screen& screen, DownloadDataDocClass& manager,
                         PlayOrder& playOrder, Action rebuildMenu)
    : stage(stage),
      screen(screen),
      manager(manager),
      playOrder(playOrder),
      rebuildMenu(std::move(rebuildMenu)),
      scope(stage) {
    scope.on(contentDownloadedForOther, [this] { gotoRefreshFrame(); });
    scope.on(againTryDownload, [this] {
        downloadAllGeneralBool = false;
        gotoRefreshFrame();
    });
}

void PackButtons::downloadsong(const MenuItem& item) {
    downloadAllGeneralBool = false;
    fetchMissingPack(item);
}

void PackButtons::downloadAllGeneralized() {
    downloadAllGeneralBool = true;
    downloadsong2();
}

void PackButtons::gotoRefreshFrame() {
    if (!downloadAllGeneralBool) return refreshMenu();
    menuIsStale = true;
    playOrder.downcompleteCommon();
    downloadsong2();
}

// The next step of a download-all.
void PackButtons::downloadsong2() {
    const MenuItem* next = playOrder.firstRemaining();
    next ? fetchMissingPack(*next) : refreshMenu();
}

// An item that needs several packs gets them one at a time.
void PackButtons::fetchMissingPack(const MenuItem& item) {
    for (const ListItem& pack : packsOf(item.downloadname, item.nooffiles)) {
        // Only the first missing pack is asked for. In a download-all the same item stays first in
        // line until its last pack is there.
        if (!manager.checkingFileInDevice(pack.name, pack.count)) {
            return alertchecking(withoutClip(pack.name));
        }
    }
}

void PackButtons::alertchecking(const std::string& pack) {
    if (const PackList::Entry* listed = manager.packList().find(pack)) {
        const std::uint64_t free = stage.world().files.freeSpace();
        // The first test keeps the unsigned subtraction from wrapping. With 300 MiB free, 80
        // remain beyond the 220 spare, so a 100 MiB pack raises the alert. A pack that is not
        // listed skips the check.
        if (free < spareBytes || free - spareBytes < listed->size) return lessSpaceAlert();
    }
    const PackKind kind = kindOf(pack);
    kind == PackKind::game ? manager.DownloadFiles(pack) : manager.DownloadFilestory(pack, kind);
}

void PackButtons::lessSpaceAlert() {
    alert.emplace(stage, screen, DownloadPanel::Fit::screenWidth);
    alert->showAlert("Enough storage space is not available on your device.",
                     [this] { closeAlert(); });
}

// A download-all may have stopped halfway, and what it has fetched should open.
void PackButtons::closeAlert() {
    alert.reset();
    if (menuIsStale) refreshMenu();
}

void PackButtons::refreshMenu() {
    menuIsStale = false;
    rebuildMenu();
}

}  // namespace vombu::shell
