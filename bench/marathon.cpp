// Eight hours of chained play through the whole app, with every pack installed. It fails if the
// process ends up more than a tenth larger than it was after the first lap.

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <iostream>

#include "platform/MemoryTidier.hpp"
#include "support/ChainPlayer.hpp"

namespace vombu::test {
namespace {

constexpr Millis duration = 8h;
// Most pictures stay on the screen for longer than this, so they still pass through the cache.
constexpr Frames drawingInterval = 1s;
constexpr double allowedGrowth = 1.1;
constexpr double megabyte = 1e6;

double residentMegabytes() {
    long pagesInAll = 0, pagesResident = 0;
    std::ifstream("/proc/self/statm") >> pagesInAll >> pagesResident;
    return pagesResident * sysconf(_SC_PAGESIZE) / megabyte;
}

double allocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / megabyte;
}

int run() {
    platform::MemoryTidier memory;  // as in the window
    RunningApp running;
    const std::vector<shell::MenuItem> items = shippedMenu().items;
    for (const shell::MenuItem& item : items) {
        if (!item.downloadname.empty()) installPack(item.downloadname, running.storage.path());
    }
    running.choose(items.front().openfile);

    ChainPlayer player(running, [&] {
        const bool draws = running.stage.frame() % drawingInterval.count() == 0;
        if (draws) running.screen.picture();
        memory.afterFrame(draws);
    });
    std::vector<double> resident;
    std::cout << std::fixed << std::setprecision(1);
    while (running.stage.now() < duration) {
        player.finishItems(items.size());
        resident.push_back(residentMegabytes());
        std::cout << "lap " << resident.size() << " at " << running.stage.now() / 1min
                  << " min: " << resident.back() << " MB resident, " << allocatedMegabytes()
                  << " MB allocated" << std::endl;
    }
    const double growth = resident.back() / resident.front();
    std::cout << "The last lap ends at " << 100 * growth << " % of the first.\n";
    return growth <= allowedGrowth ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vombu::test

int main() {
    return vombu::test::run();
}
