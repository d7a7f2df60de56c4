/*
 * Wires the download manager, the analytics log and the main document to a single stage, with the
 * clip library loaded before the document is made.
 */
#include "app/App.hpp"

#include "PreK/Registry.hpp"
#include "platform/ZipArchive.hpp"

namespace vombu {
namespace {

downloads::Services downloadServices(Http& http, const platform::Settings& settings,
                                     Millis patience) {
    return {.http = http,
            .openZip = platform::openZip,
            .contentServer = settings.contentServer,
            .cloudBucket = settings.cloudBucket,
            .probeSites = settings.probeSites,
            .patience = patience};
}

}  // namespace

// The download manager is built on `http`, so `http` must stay declared before it in the class:
// members are constructed in the order of their declaration, whatever this list says.
App::App(Stage& stage, const platform::Settings& settings, Millis patience)
    : downloadManager(stage, downloadServices(http, settings, patience)), analytics(stage.world()) {
    stage.loadLibrary(File::inApp("library.clip"));
    mainDoc.emplace(stage, shell::MainDoc::Setup{.games = PreK::registry(),
                                                 .downloadManager = downloadManager,
                                                 .analytics = analytics,
                                                 .analyticsKey = settings.analyticsKey});
}

}  // namespace vombu
