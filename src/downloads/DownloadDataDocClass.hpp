#pragma once

#include "downloads/DownloadPanel.hpp"
#include "downloads/PackFetch.hpp"
#include "downloads/PackInstall.hpp"
#include "downloads/PackList.hpp"

namespace vombu::downloads {

// The stage events that end a download, sent once the panel has gone. The first says that the pack
// is in storage; the second follows Cancel (except of a story pack) and OK after a failure.
constexpr std::string_view contentDownloadedForOther = "contentDownloadedForOther";
constexpr std::string_view againTryDownload = "againTryDownload";

// The download manager. It fetches and installs one pack at a time, behind a panel that covers the
// screen.
class DownloadDataDocClass {
public:
    DownloadDataDocClass(Stage& stage, Services services);

    // Whether the pack, or every pack of a list, is in storage.
    bool checkingFileInDevice(std::string_view name, std::string_view expectedCount = {}) const;
    // For a pack that has turned out to be damaged: it is then absent, and can be fetched anew.
    void removePack(std::string_view name);
    const PackList& packList() const { return packs; }

    // These return at once, and do nothing while the panel is up.
    void DownloadFiles(const std::string& name) { start(name, PackKind::game); }
    void DownloadFilestory(const std::string& name, PackKind kind) { start(name, kind); }

    // A download is under way. The panel stays up for longer.
    bool downstarted() const { return underWay; }
    // The panel; an empty handle while none is up.
    // NOLINTNEXTLINE(bugprone-reserved-identifier)
    Clip _MainProgress() const { return panel ? panel->clip() : Clip(); }

private:
    PackFetch::Listener fetchListener();
    PackInstall::Listener installListener();
    void start(const std::string& name, PackKind kind);
    void cancel();
    void fail(const std::string& reason);
    void giveUp(const std::string& message);
    void close();

    Stage& _stage;
    const Services services;
    const PackList packs;
    const Screen screen;
    PackFetch fetch;
    PackInstall install;
    std::optional<DownloadPanel> panel;

    std::string _getName;                  // the pack being downloaded
    PackKind checkstory = PackKind::game;  // its kind
    bool underWay = false;
};

}  // namespace vombu::downloads
