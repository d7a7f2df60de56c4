/*
 * Times the menu page in two ways: built and drawn from nothing, and drawn while it scrolls. Both
 * use the same enlarged menu. The first builds and removes the page in every iteration, while the
 * second builds it once and then only moves its scroll window.
 */
#include <benchmark/benchmark.h>

#include "offscreen/Offscreen.hpp"
#include "shell/menu/MenuPage.hpp"
#include "support/Built.hpp"

namespace vombu {
namespace {

// The shipped menu, its items repeated to fill a page of 63.
struct FullMenu {
    FullMenu() {
        constexpr std::size_t items = 63, columns = 5;
        // A copy, because the list is cleared and then refilled from it.
        const std::vector shipped = file.items;
        file.items.clear();
        for (std::size_t index = 0; index < items; ++index) {
            shell::MenuItem& item = file.items.emplace_back(shipped[index % shipped.size()]);
            item.belowlogo = 0;
            item.row = index / columns;
            // Item 7 lands in row 1 at 0.15 + 0.175 * 2 = 0.5; the five columns run from 0.15 to
            // 0.85.
            item.column = 0.15 + 0.175 * (index % columns);
        }
        file.bands.front().rows = items / columns + 1;
        stage.loadLibrary(File::inApp("library.clip"));
    }

    Clip show() {
        const Clip page = shell::MenuPage::build(stage, Screen(stage), file).clip;
        page.setScrollWindow(Rect{0, 0, stage.size().width, stage.size().height});
        stage.root().addChild(page);
        return page;
    }

    shell::MenuFile file =
        shell::MenuFile::parse(bake::readFile(test::appFolder() / "mainbuttons.xml"), "PreK");
    offscreen::Offscreen screen{{.assets = test::appFolder()}};
    // Must stay below the screen, as members are initialised in the order of declaration.
    Stage& stage = screen.stage();
};

void menuFromFilesToFirstPicture(benchmark::State& state) {
    FullMenu menu;
    while (state.KeepRunning()) {
        const Clip page = menu.show();
        menu.screen.picture();
        page.removeFromParent();
    }
}
BENCHMARK(menuFromFilesToFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void menuScrollingFrame(benchmark::State& state) {
    constexpr int step = 40, length = 3000;
    FullMenu menu;
    const Clip page = menu.show();
    Rect window = page.scrollWindow().value();
    for (int frame = 0; state.KeepRunning(); ++frame) {
        // Sweeps from 3000 down to 0 and up again: frame 0 gives 3000, frame 75 gives 0, and frame
        // 150 starts over.
        window.y = std::abs(frame * step % (2 * length) - length);
        page.setScrollWindow(window);
        menu.screen.picture();
    }
}
BENCHMARK(menuScrollingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vombu
