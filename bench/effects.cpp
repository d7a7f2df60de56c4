/*
 * Measures what one frame of an effect costs. The art becomes a clip file, is placed over a plain
 * rectangle on an otherwise empty stage, and is ticked and drawn once per iteration. The setup is
 * not timed, and the size of the encoded file is reported beside the time.
 */
#include "kit/Effects.hpp"

#include <benchmark/benchmark.h>

#include "kit/Wipes.hpp"
#include "support/Sketch.hpp"

namespace vombu::art {
namespace {

// A tick and its drawing, over a plain ground, averaged over the middle half of the effect.
void frame(benchmark::State& state, const Art& effect) {
    constexpr Size screen{1280, 720};
    const auto file = test::sketchFromAssets(effect);
    test::EmptyStage on(screen);
    const Clip clip = on.stage.instantiate(file);
    on.stage.root().addChild(on.stage.makeRectangle({0, 0, screen.width, screen.height}, ink));
    on.stage.root().addChild(clip);
    clip.setScale(1.01 * screen.height / screenHeight);
    clip.setPosition({screen.width / 2, screen.height / 2});
    for ([[maybe_unused]] auto _ : state) {
        // An effect of 120 frames goes back to 30 once it is past 90, so a long run keeps to the
        // busy part and does not reach the end.
        if (clip.currentFrame() > effect.frames() * 3 / 4) clip.gotoAndPlay(effect.frames() / 4);
        on.screen.tick();
        // Keeps the compiler from dropping a picture that nothing else uses.
        benchmark::DoNotOptimize(on.screen.picture());
    }
    state.counters["fileBytes"] = static_cast<double>(encodeClipFile(*file).size());
}
BENCHMARK_CAPTURE(frame, confetti, confetti())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, starShower, starShower())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, risingBalloons, risingBalloons())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, clouds, wipeCover(Wipe::clouds))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, leaves, wipeCover(Wipe::leaves))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, bubbles, wipeCover(Wipe::bubbles))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, curtain, wipeCover(Wipe::curtain))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vombu::art
