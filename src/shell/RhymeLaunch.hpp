#pragma once

#include "downloads/DownloadDataDocClass.hpp"
#include "rhymes/GeneralDocClass.hpp"
#include "shell/Layer.hpp"
#include "shell/RhymeData.hpp"

namespace vombu::shell {

// The rhyme that is open, if one is: its player, its clip and its home button.
class RhymeLaunch {
public:
    // The rhyme is torn down by the time either is called.
    struct Listener {
        Action completed;
        // By Home, or because it cannot go on; the reason for that has been reported.
        Action left;
    };

    // Starts reading the rhymes' data.
    RhymeLaunch(Stage& stage, const Screen& screen,
                downloads::DownloadDataDocClass& downloadManager, Listener listener);

    // The song starts once the clip has loaded.
    void open(const std::string& name);

private:
    void start(const std::string& name, const Clip& root);
    void showHomeButton();
    void fail(const std::string& reason);
    void unloadNR();
    void gotoRhymeComplete();
    void tearDown();

    Stage& stage;
    const Screen& screen;
    downloads::DownloadDataDocClass& downloadManager;
    Listener listener;
    Scope scope;
    std::vector<RhymeEntry> entries;

    Layer layer;
    std::shared_ptr<rhymes::GeneralDocClass> GenAS;  // the player
};

}  // namespace vombu::shell
