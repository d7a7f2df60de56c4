#pragma once

#include "downloads/DownloadDataDocClass.hpp"
#include "platform/CurlHttp.hpp"
#include "platform/Settings.hpp"
#include "runtime/Stage.hpp"

namespace vombu {

// The whole app on a stage, with or without a window around it.
class App {
public:
    // `patience` is for a stage on the frame clock: see downloads::Services.
    App(Stage& stage, const platform::Settings& settings, Millis patience = 0ms);

private:
    platform::CurlHttp http;
    downloads::DownloadDataDocClass downloadManager;
};

}  // namespace vombu
