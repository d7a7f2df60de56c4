/*
 * Measures the runtime on scenes sketched in code: ticking alone, with many nested clips and
 * tweens, and ticking with drawing, from a crowded moving scene down to a still backdrop. Each
 * benchmark builds its scene on an empty stage before the timed loop and then steps it once per
 * iteration.
 */
#include <benchmark/benchmark.h>

#include "runtime/Scope.hpp"
#include "support/Sketch.hpp"

namespace vombu {
namespace {

using namespace art;

constexpr Size screen{1280, 720};
constexpr int loop = 60;  // frames

const test::Svgs drawings{
    {"backdrop",
     "<svg viewBox='-800 -320 1600 640'><linearGradient id='sky' x2='0' y2='1'>"
     "<stop stop-color='#6cc4ff'/><stop offset='1' stop-color='#8fe06b'/></linearGradient>"
     "<rect x='-800' y='-320' width='1600' height='640' fill='url(#sky)'/></svg>"},
    {"large", "<circle cx='50' cy='50' r='48' fill='#e8343f'/>"},
    {"small",
     "<path d='M50 2 62 36 98 38 70 60 80 96 50 76 20 96 30 60 2 38 38 36z' fill='#fe7'/>"}};

Art spinning(const Art& art, double height) {
    const Art wheel(loop);
    // The last keys lie at frame 61, one past the loop. The wheel therefore turns 6 degrees a
    // frame, stands at 354 on frame 60, and comes round to frame 1 without showing the same angle
    // twice.
    wheel.add(art)
        .height(height)
        .rotation({{1, 0}, {loop + 1, 360, Ease::linear}})
        .y({{1, 0}, {loop / 2, 20}, {loop + 1, 0}});
    return wheel;
}

// Shown as a game shows it: centred, and a little taller than the screen.
void showScene(test::EmptyStage& on, int largeSprites, int smallSprites) {
    // A fixed seed, so that every run places the sprites alike and the times can be compared.
    Random random(1);
    const auto anywhere = [&] {
        return Point{random.between(-560, 400), random.between(-300, 140)};
    };
    const Art scene(loop);
    scene.add(drawing("backdrop"));
    for (int count = 0; count < largeSprites; ++count) {
        scene.add(drawing("large"))
            .at(anywhere())
            .height(200)
            .x({{1, 0}, {loop + 1, 30, Ease::linear}});
    }
    for (int count = 0; count < smallSprites; ++count) {
        // The start frames run from 1 to 60 and wrap, so sprite 60 starts at 1 again and none
        // falls outside the loop.
        scene.add(spinning(drawing("small"), 40)).at(anywhere()).startingAt(1 + count % loop);
    }
    const Clip clip = on.show(scene, drawings);
    clip.setScale(1.01 * screen.height / screenHeight);
    clip.setPosition({screen.width / 2, screen.height / 2});
    // Drawn once before the timing, so that work done only for the first picture stays out of the
    // measured frames.
    on.screen.picture();
}

void tickOf500ClipsAnd50Tweens(benchmark::State& state) {
    test::EmptyStage on(screen);
    const Art crowd;
    for (int count = 0; count < 500; ++count) crowd.add(spinning(rectangle({0, 0, 9, 9}, ink), 9));
    const auto clips = on.show(crowd).children();
    Scope scope(on.stage);
    for (int index = 0; index < 50; ++index) {
        // Far longer than the benchmark runs, so no tween finishes and all fifty are still at work
        // on the last tick.
        scope.tween(clips[index], 10000h).position({500, 500}).scale(2);
    }
    for ([[maybe_unused]] auto _ : state) on.screen.tick();
}
BENCHMARK(tickOf500ClipsAnd50Tweens)->Unit(benchmark::kMicrosecond);

// A tick and its drawing. At thirty a second, 333 us is one hundredth of a core.
void frame(benchmark::State& state, int largeSprites, int smallSprites, bool wholeScreen) {
    test::EmptyStage on(screen);
    showScene(on, largeSprites, smallSprites);
    for ([[maybe_unused]] auto _ : state) {
        on.screen.tick();
        // Moves the root between 0 and half a unit on alternate frames, so that everything on the
        // screen changes and has to be drawn again.
        if (wholeScreen) on.stage.root().setX(on.stage.frame() % 2 * 0.5);
        benchmark::DoNotOptimize(on.screen.picture());
    }
}
BENCHMARK_CAPTURE(frame, backdropWith12LargeAnd80Spinning, 12, 80, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, backdropWith3SmallMoving, 0, 3, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame, nothingChanged, 0, 0, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vombu
