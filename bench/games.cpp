// Every game, played by the random player and drawn on every frame with no GPU.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "support/RandomPlayer.hpp"

namespace vombu::test {
namespace {

using Clock = std::chrono::steady_clock;

// Each frame's quickest time over a few plays of one game, which leaves out what else the machine
// was doing. The first frame, with its decoding, is the time to open.
void play(benchmark::State& state, const std::string& name, Size size) {
    std::vector<Millis> frames;
    for ([[maybe_unused]] auto _ : state) {
        GameSession game(name, {.size = size});
        RandomPlayer player(game, 1);
        for (std::size_t frame = 0; !game.tornDown(); ++frame) {
            const auto start = Clock::now();
            player.playUntil(frame + 1);
            game.screen.picture();
            frames.resize(std::max(frames.size(), frame + 1), Millis::max());
            frames[frame] = std::min<Millis>(frames[frame], Clock::now() - start);
            // Pictures are decoded ahead on other threads, which must have the time they really do.
            if (frame < framesPerSecond) std::this_thread::sleep_until(start + Frames(1));
        }
    }
    const auto worst = std::max_element(frames.begin() + 1, frames.end());
    Millis total{};
    for (const Millis frame : frames) total += frame;
    state.counters = {{"first_ms", frames.front().count()},
                      {"mean_ms", total.count() / frames.size()},
                      {"worst_ms", worst->count()},
                      {"worst_frame", worst - frames.begin()}};
}

const bool registered = [] {
    for (const std::string& name : allGames()) {
        benchmark::RegisterBenchmark(name.c_str(), play, name, Size{1280, 720})
            ->Iterations(2)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace vombu::test
