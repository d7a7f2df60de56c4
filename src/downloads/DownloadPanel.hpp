#pragma once

#include <cstdint>

#include "common/Screen.hpp"
#include "runtime/Scope.hpp"

namespace vombu::downloads {

// The backdrop `cover` and the panel `MainProcBar`, on top of the stage for as long as this lives.
// It may be destroyed from within the action of one of its buttons.
class DownloadPanel {
public:
    enum class Fit { wholeScreen, screenWidth };

    DownloadPanel(Stage& stage, const Screen& screen, Fit fit);
    ~DownloadPanel();

    const Clip& clip() const { return panel; }

    // A message with OK only.
    void showAlert(const std::string& message, Action ok);

    // The title, the empty bar and Cancel.
    void showDownload(const std::string& title, Action cancel);
    // Without a total there is nothing to show. At 100 % Cancel goes dead.
    void showProgress(std::uint64_t loaded, std::uint64_t total);
    // A dead Cancel is dimmed.
    void setCancelLive(bool live);
    // An alert in place of a download that cannot go on.
    void showFailure(const std::string& message, Action ok);

private:
    Scope scope;
    Clip cover, panel;
    Action onCancel;
    bool filesizeentered = false;  // the size is shown; it is set only once
};

}  // namespace vombu::downloads
