/*
 * Runs the app in real time on a window and a speaker. The constructor ends by showing a first
 * picture; `run` then plays frame after frame, sleeping in between until the next is due.
 */
#include "app/WindowedApp.hpp"

#include <thread>

#include "runtime/world/Journal.hpp"

namespace vombu {

WindowedApp::WindowedApp(const platform::Settings& settings, Journal& journal)
    : font(settings.assets / platform::Font::path),
      window(settings, font),
      files(settings.assets, settings.storage),
      device(settings.device, window.size()),
      theStage({files, speaker, font, device, journal}, window.size(), settings.seed),
      app(theStage, settings) {
    window.show(theStage, device);
}

// Called from `playFrame` while the stage still stands at frame 0, and so after the constructor
// has shown the window.
void WindowedApp::finishStarting() {
    if (!speaker.connect()) {
        theStage.world().journal.error("there is no sound device; playing on in silence");
    }
    window.setIcon(theStage.make("appIcon"));
}

bool WindowedApp::playFrame(Millis now) {
    if (theStage.frame() == 0) finishStarting();
    window.deliverInput(theStage, device);
    theStage.tick(now);
    speaker.refill();
    const bool drawn = window.show(theStage, device);
    memory.afterFrame(drawn);
    return drawn;
}

void WindowedApp::run(Millis limit) {
    using Clock = std::chrono::steady_clock;
    // Stage time carries on from here: with the stage at 5000 ms, a frame 40 ms into this run is
    // played at 5040.
    const Millis before = theStage.now();
    const auto start = Clock::now();
    for (auto due = start; !device.state.quit && due - start < limit;
         std::this_thread::sleep_until(due)) {
        playFrame(before + (Clock::now() - start));
        // A late tick runs late: games watch for single frames, so none may be skipped.
        due = std::max(due + duration_cast<Clock::duration>(Frames(1)), Clock::now());
    }
}

}  // namespace vombu
