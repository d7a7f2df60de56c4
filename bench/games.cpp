// Every game and rhyme, played at random and drawn on every frame with no GPU.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "support/RandomPlayer.hpp"
#include "support/RunningApp.hpp"

namespace vombu::test {
namespace {

using Clock = std::chrono::steady_clock;

// Each frame's quickest time over a few plays, which leaves out what else the machine was doing.
// The first frame, with its decoding, is the time to open.
class FrameTimes {
public:
    void measure(std::size_t frame, const Action& playAndDraw) {
        const auto start = Clock::now();
        playAndDraw();
        frames.resize(std::max(frames.size(), frame + 1), Millis::max());
        frames[frame] = std::min<Millis>(frames[frame], Clock::now() - start);
        // Pictures are decoded ahead on other threads, which must have the time they really do.
        if (frame < framesPerSecond) std::this_thread::sleep_until(start + Frames(1));
    }

    benchmark::UserCounters counters() const {
        const auto worst = std::max_element(frames.begin() + 1, frames.end());
        Millis total{};
        for (const Millis frame : frames) total += frame;
        return {{"first_ms", frames.front().count()},
                {"mean_ms", total.count() / frames.size()},
                {"worst_ms", worst->count()},
                {"worst_frame", worst - frames.begin()}};
    }

private:
    std::vector<Millis> frames;
};

void playGame(FrameTimes& times, const std::string& name) {
    GameSession game(name);
    RandomPlayer player(game, 1);
    for (std::size_t frame = 0; !game.tornDown(); ++frame) {
        times.measure(frame, [&] {
            player.playUntil(frame + 1);
            game.screen.picture();
        });
    }
}

void playRhyme(FrameTimes& times, const std::string& name) {
    RhymeSession rhyme;
    rhyme.open(name);
    for (std::size_t frame = 0; rhyme.playing(); ++frame) {
        times.measure(frame, [&] {
            rhyme.playOneFrame();
            rhyme.screen.picture();
        });
    }
}

void add(const std::string& name, void (*play)(FrameTimes&, const std::string&)) {
    const auto run = [=](benchmark::State& state) {
        FrameTimes times;
        for ([[maybe_unused]] auto _ : state) play(times, name);
        state.counters = times.counters();
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(2)->Unit(benchmark::kSecond);
}

const bool registered = [] {
    for (const std::string& name : allGames()) add(name, playGame);
    for (const std::string& name : allRhymes()) add(name, playRhyme);
    return true;
}();

}  // namespace
}  // namespace vombu::test
