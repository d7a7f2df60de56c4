/*
 * Takes one pack from a button press into storage. start puts up the panel and gives the name to
 * the fetch, whose zip goes straight on to the install; both report back through listeners that
 * drive the panel. Success closes the panel and then sends its event, while a failure keeps it up
 * until OK is pressed. The panel doubles as the busy flag, and the listeners use it unchecked, so
 * it has to be up for as long as either can report.
 */
#include "downloads/DownloadDataDocClass.hpp"

#include "runtime/world/Files.hpp"
#include "runtime/world/Journal.hpp"

namespace vombu::downloads {

DownloadDataDocClass::DownloadDataDocClass(Stage& stage, Services given)
    : _stage(stage),
      services(std::move(given)),
      packs(stage),
      screen(stage),
      fetch(stage, services, fetchListener()),
      install(stage, services, installListener()) {}

PackFetch::Listener DownloadDataDocClass::fetchListener() {
    // A source that failed after showing 100 % has left Cancel dead, so a new stream revives it.
    return {.streamStarted = [this] { panel->setCancelLive(true); },
            .progressed = [this](auto loaded, auto total) { panel->showProgress(loaded, total); },
            .arrived =
                [this](std::string zip) {
                    // cancel() stops the fetch but not an install. With Cancel still live, a
                    // failed install could reach giveUp with no panel.
                    panel->setCancelLive(false);
                    install.start(_getName, checkstory, std::move(zip));
                },
            .offline = [this] { giveUp("No Internet Connection Found.\nPlease check."); },
            .refused = [this](const std::string& reason) { fail(reason); }};
}

PackInstall::Listener DownloadDataDocClass::installListener() {
    return {.zipRead = [this] { underWay = false; },
            .installed =
                [this] {
                    // Closed before the event, so that a handler that starts the next pack finds
                    // no panel in its way.
                    close();
                    _stage.dispatch(contentDownloadedForOther);
                },
            .failed = [this](const std::string& reason) { fail(reason); }};
}

bool DownloadDataDocClass::checkingFileInDevice(std::string_view name,
                                                std::string_view expectedCount) const {
    return isPresent(_stage.world().files, name, expectedCount);
}

void DownloadDataDocClass::removePack(std::string_view name) {
    try {
        removePackFolder(_stage.world().files, name);
    } catch (const WriteError& error) {
        _stage.world().journal.warning(error.what());
    }
}

void DownloadDataDocClass::start(const std::string& name, PackKind kind) {
    if (panel) return;
    panel.emplace(_stage, screen, DownloadPanel::Fit::wholeScreen);
    panel->showDownload(packs.titleOf(name), [this] { cancel(); });
    underWay = true;
    _getName = name;
    checkstory = kind;
    // Even a refused name needs the panel put up above, since fail reports through it.
    isSafePackName(name) ? fetch.start(name, kind) : fail("no pack can have that name");
}

void DownloadDataDocClass::cancel() {
    fetch.stop();
    close();
    if (checkstory != PackKind::story) _stage.dispatch(againTryDownload);
}

void DownloadDataDocClass::fail(const std::string& reason) {
    _stage.world().journal.warning(_getName + ": " + reason);
    giveUp("Download failed.\nPlease try again.");
}

void DownloadDataDocClass::giveUp(const std::string& message) {
    underWay = false;
    panel->showFailure(message, [this] {
        close();
        _stage.dispatch(againTryDownload);
    });
}

void DownloadDataDocClass::close() {
    underWay = false;
    panel.reset();
}

}  // namespace vombu::downloads
