/*
 * Drives the whole app with a simulated mouse and times what a player would wait for. A Visitor
 * owns the app and plays it frame by frame; its taps are posted as SDL events, so they have no
 * effect until the next playFrame. The stage's clock paces the play, while real clocks measure it.
 * visitMenu and visitItem each build a Visitor and gather figures by name, and a logged error or a
 * screen that doesn't come up ends the visit with an exception.
 */
#include "Visit.hpp"

#include <SDL.h>

#include <thread>

#include "Usage.hpp"
#include "app/WindowedApp.hpp"
#include "runtime/SceneTimeline.hpp"
#include "runtime/world/Journal.hpp"
#include "support/RandomFinger.hpp"

namespace vombu::bench {
namespace {

using shell::Scene;
namespace scenes = shell::scenes;

constexpr Millis frameTime = Frames(1);
constexpr Millis timeToLook = 1s;  // before a child taps what she has been shown

// Its input waits in the window's queue, so handling it is part of the next frame.
struct Mouse final : test::Hand {
    using Hand::Hand;

    void press(Point point) override { click(SDL_MOUSEBUTTONDOWN, point); }
    void release(Point point) override { click(SDL_MOUSEBUTTONUP, point); }
    void move(Point point) override {
        post({.motion = {.type = SDL_MOUSEMOTION, .x = Sint32(point.x), .y = Sint32(point.y)}});
    }

    static void click(Uint32 type, Point point) {
        post({.button = {.type = type,
                         .button = SDL_BUTTON_LEFT,
                         .x = Sint32(point.x),
                         .y = Sint32(point.y)}});
    }
    // SDL copies the event into its queue, so a local one will do.
    static void post(SDL_Event event) { SDL_PushEvent(&event); }
};

// Keeps the first message only, since later ones may just follow from it. playFrame throws it once
// the frame is over.
struct FirstError final : Journal {
    void error(std::string_view message) override {
        if (text.empty()) text = message;
    }

    std::string text;
};

struct Frame {
    Millis time, cpuTime;  // of the thread that plays it
    bool drawn;
};

class Visitor {
public:
    explicit Visitor(const platform::Settings& settings) : app(settings, journal) {}

    // On the frame clock, so that every run plays alike. What is left of the frame's time is
    // skipped, unless pictures are being decoded in it.
    Frame playFrame() {
        const auto start = Clock::now();
        const Millis cpuBefore = threadCpuTime();
        const bool drawn = app.playFrame(stage.now() + frameTime);
        // Measured before the wait below, which must not count as the frame's work.
        const Frame frame{Clock::now() - start, threadCpuTime() - cpuBefore, drawn};
        if (!journal.text.empty()) throw std::runtime_error(journal.text);
        while (otherThreadsBusy() && Clock::now() - start < frameTime) {
            std::this_thread::sleep_for(1ms);
        }
        return frame;
    }

    void wait(Millis duration) {
        for (const Millis end = stage.now() + duration; stage.now() < end;) playFrame();
    }

    // From the tap to the first picture of what it opens. On average a tap waits half a frame.
    Millis open(const Clip& button, const std::function<bool()>& opened) {
        mouse.tap(button);
        Millis waited = frameTime / 2;
        for (int tries = 0; tries < framesPerSecond; ++tries) {
            const Frame frame = playFrame();
            // The state can change before anything shows it, so a drawn frame is needed too.
            if (frame.drawn && opened()) return waited + frame.time;
            // A quick frame still lasts a full frame for the player. If a frame is 40 ms, two of
            // 15 and 60 ms that open nothing and then one of 25 ms that does give 20 + 40 + 60 +
            // 25 = 145 ms.
            waited += std::max(frame.time, frameTime);
        }
        throw std::runtime_error("the tap opened nothing");
    }

    Millis openMenu(std::string_view button) {
        while (!mouse.see(button)) playFrame();
        wait(timeToLook);
        // Looked up afresh, as frames have played since it was first seen.
        return open(mouse.see(button), [this] { return menu.built(); });
    }

    Millis openItem(const std::string& name) {
        const Clip thumbnail = menu.reveal(name);
        wait(timeToLook);
        return open(thumbnail, [this] { return static_cast<bool>(mouse.see("btnHome")); });
    }

    Scene scene() { return {stage.scenes().scene(), stage.scenes().frame()}; }

    // The order matters: the app is built with the journal, and the members after it refer to
    // parts of the app.
    FirstError journal;
    WindowedApp app;
    Stage& stage = app.stage();
    shell::Menu& menu = app.document().menu();
    Mouse mouse{stage};
};

// Drags the page half a screen up (1) or down (-1) and lets it glide. Gives each frame's time.
void flick(Visitor& visitor, int direction, std::vector<double>& frames) {
    constexpr int dragFrames = 6;
    const auto [width, height] = visitor.stage.size();
    // On a screen 720 high, direction 1 starts at 540 and moves up 60 a frame, to 180 on the
    // sixth.
    Point at{width / 2, height / 2 + direction * height / 4};
    visitor.mouse.press(at);
    for (int frame = 1; frame <= dragFrames || visitor.menu.scrolling(); ++frame) {
        at.y -= direction * height / 2 / dragFrames;
        if (frame <= dragFrames) visitor.mouse.move(at);
        // Queued behind the last move, so the same frame handles both.
        if (frame == dragFrames) visitor.mouse.release(at);
        frames.push_back(visitor.playFrame().time.count());
    }
}

// In real time, as a percentage of a core.
double cpuAtRest(Visitor& visitor) {
    constexpr Millis settling = 2s, length = 4s;
    visitor.app.run(settling);
    const Millis before = processCpuTime();
    visitor.app.run(length);
    // All threads count: 0.2 s of CPU time in these 4 s gives 5.
    return 100 * (processCpuTime() - before) / length;
}

}  // namespace

Figures visitMenu(const platform::Settings& settings, Millis launch) {
    constexpr int flicksToTheEnd = 8;
    Figures figures;
    Visitor visitor(settings);
    // The steady clock is common to all processes on Linux, so this spans the process's start and
    // the building of the app.
    figures["firstPicture"] = {Millis(Clock::now().time_since_epoch() - launch).count()};
    figures["firstMenu"] = {visitor.openMenu("skip").count()};
    visitor.wait(timeToLook);
    for (const int direction : {1, -1}) {
        for (int count = 0; count < flicksToTheEnd; ++count) {
            flick(visitor, direction, figures["frames"]);
        }
    }
    figures["cpuAtRest"] = {cpuAtRest(visitor)};
    figures["memoryAtRest"] = {residentMemory()};
    // Read before the game is opened, so that the game's memory stays out of it.
    figures["peakMemory"] = {peakResidentMemory()};
    visitor.open(visitor.mouse.see("btn"), [&] { return visitor.scene() == scenes::game; });
    figures["menuAgain"] = {visitor.openMenu("btnHome").count()};
    visitor.wait(3 * timeToLook);
    visitor.mouse.tap(visitor.mouse.see("downloadAllNew"));
    figures["downloadPanel"] = {visitor.playFrame().time.count()};
    if (!visitor.mouse.see("MainProcBar")) throw std::runtime_error("no download panel came up");
    return figures;
}

Figures visitItem(const platform::Settings& settings, const std::string& name) {
    Figures figures;
    Visitor visitor(settings);
    visitor.openMenu("skip");
    figures["open"] = {visitor.openItem(name).count()};

    test::RandomFinger finger(visitor.mouse, settings.seed);
    // What the process has used outside this thread.
    const auto decodersCpuTime = [] { return processCpuTime() - threadCpuTime(); };
    const Millis start = visitor.stage.now();
    // Starts at minus the first reading, so that adding the last one leaves the difference: 300 ms
    // now and 500 ms at the end add 200 ms. This thread's share is summed frame by frame, which
    // leaves out the finger's own work.
    Millis cpuTime = -decodersCpuTime();
    while (true) {
        finger.step();
        const Frame frame = visitor.playFrame();
        if (visitor.scene() == scenes::transition) break;
        // Random play may never finish a game, so the stage's time limits it.
        if (visitor.stage.now() - start > test::RandomFinger::longestGame) {
            throw std::runtime_error("it does not end");
        }
        figures["frames"].push_back(frame.time.count());
        figures["framesOnCpu"].push_back(frame.cpuTime.count());
        cpuTime += frame.cpuTime;
    }
    // A share of the stage's time, not of real time, because the frames are played without waiting
    // out their length.
    figures["cpu"] = {100 * (cpuTime + decodersCpuTime()) / (visitor.stage.now() - start)};
    figures["peakMemory"] = {peakResidentMemory()};
    return figures;
}

}  // namespace vombu::bench
