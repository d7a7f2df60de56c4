#pragma once

#include "app/App.hpp"
#include "platform/DiskFiles.hpp"
#include "platform/MemoryTidier.hpp"
#include "platform/Window.hpp"
#include "platform/sound/MixingSpeaker.hpp"

namespace vombu {

// The app in the real world: a window, a speaker and the disk.
class WindowedApp {
public:
    // Puts the splash up, and does nothing that the splash does not need.
    WindowedApp(const platform::Settings& settings, Journal& journal);

    // Input, one tick, sound and drawing, at once. Says whether anything had to be drawn.
    bool playFrame(Millis now);
    // Frames in real time, until the app quits or has run for so long.
    void run(Millis limit = Millis::max());

    Stage& stage() { return theStage; }
    shell::MainDoc& document() { return app.document(); }

private:
    void finishStarting();

    platform::MemoryTidier memory;
    const platform::Font font;
    platform::Window window;
    platform::MixingSpeaker speaker;
    platform::DiskFiles files;
    platform::DeviceProfile device;
    Stage theStage;
    App app;
};

}  // namespace vombu
