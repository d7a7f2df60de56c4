#pragma once

#include "downloads/DownloadDataDocClass.hpp"
#include "platform/CurlHttp.hpp"
#include "platform/Settings.hpp"
#include "runtime/Stage.hpp"
#include "shell/AnalyticsLog.hpp"
#include "shell/MainDoc.hpp"

namespace vombu {

// The whole app on a stage, with or without a window around it.
class App {
public:
    // `patience` is for a stage on the frame clock: see downloads::Services.
    App(Stage& stage, const platform::Settings& settings, Millis patience = 0ms);

    shell::MainDoc& document() { return *mainDoc; }

private:
    platform::CurlHttp http;
    downloads::DownloadDataDocClass downloadManager;
    shell::AnalyticsLog analytics;
    std::optional<shell::MainDoc> mainDoc;  // made once the library of symbols is loaded
};

}  // namespace vombu
