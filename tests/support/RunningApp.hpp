#pragma once

#include "app/App.hpp"
#include "support/Built.hpp"
#include "support/Player.hpp"

namespace vombu::test {

shell::MenuFile shippedMenu();
// The names of its rhymes.
std::vector<std::string> allRhymes();

// The whole app on the baked app folder, with empty storage.
struct RunningApp {
    explicit RunningApp(Size size = {1280, 720}, const platform::Settings& settings = {});

    void waitForMenu();
    // Waits for the menu, and taps that item's thumbnail.
    void choose(const std::string& name);
    // Through how many pixels a loud colour behind everything can be seen.
    long barePixels();

    TemporaryFolder storage;
    offscreen::Offscreen screen;
    Stage& stage = screen.stage();
    Player child{screen};
    App app;
    shell::Menu& menu = app.document().menu();
};

// The same, and a child who now and then taps a figure of the rhyme that is playing.
struct RhymeSession : RunningApp {
    using RunningApp::RunningApp;

    // Puts the rhyme's pack in storage and chooses it; its clip loads on the next frame.
    void open(const std::string& name);
    bool playing() const;
    std::vector<Clip> figures() const;
    void playOneFrame();

    Random random{1};
};

}  // namespace vombu::test
