#pragma once

#include "downloads/DownloadDataDocClass.hpp"
#include "shell/PlayOrder.hpp"

namespace vombu::shell {

// What follows a tap on a thumbnail that needs its pack, or on the download-all button: the check
// for free space, the request to the download manager, and the next step when that has answered.
class PackButtons {
public:
    // Beyond the size of the pack itself.
    static constexpr std::uint64_t spareBytes = 220 << 20;

    PackButtons(Stage& stage, const Screen& screen, downloads::DownloadDataDocClass& manager,
                PlayOrder& playOrder, Action rebuildMenu);

    void downloadsong(const MenuItem& item);
    void downloadAllGeneralized();

private:
    void gotoRefreshFrame();
    void downloadsong2();
    void fetchMissingPack(const MenuItem& item);
    void alertchecking(const std::string& pack);
    void lessSpaceAlert();
    void closeAlert();
    void refreshMenu();

    Stage& stage;
    const Screen& screen;
    downloads::DownloadDataDocClass& manager;
    PlayOrder& playOrder;
    Action rebuildMenu;

    Scope scope;
    std::optional<downloads::DownloadPanel> alert;
    bool downloadAllGeneralBool = false;  // a download-all is under way
    bool menuIsStale = false;  // it has fetched a pack that the menu still offers to download
};

}  // namespace vombu::shell
