// A seeded monkey on the whole app, with the real content server. See docs/testing.md.

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>

#include "Monkey.hpp"
#include "support/ContentServer.hpp"
#include "support/RunningApp.hpp"

namespace vombu::test {
namespace {

using System = Device::System;

constexpr std::pair<System, const char*> devices[] = {
    {System::desktop, "desktop"}, {System::android, "android"}, {System::ios, "ios"}};
// If the app has not quit by then, it is killed in the middle of whatever it is doing.
constexpr double mostEventsPerStart = 6000;
// The events that a run may go on for to get into every game and rhyme.
constexpr long overtimePerItem = 5000;
// Compared with one random draw for each start; an offline start is one whose settings are never
// pointed at the content server.
constexpr double shareOfStartsOffline = 0.1;
constexpr double shareOfStartsWithEmptyStorage = 0.3;

// Enters every item of the shipped menu with zeros, because gotEverywhere can only miss an item
// that is listed.
Tally blankTally() {
    Tally tally;
    for (const shell::MenuItem& item : shippedMenu().items) tally.items[item.openfile] = {};
    return tally;
}

bool gotEverywhere(const Tally& tally) {
    return std::ranges::all_of(tally.items,
                               [](const auto& item) { return item.second.opened > 0; });
}

// Plays start after start and returns false at the first fault. The goal moves: with 10,000 events
// and 30 items it stands at 160,000 while an item is still unopened, and drops back to 10,000 once
// the last one has been opened.
bool survives(std::uint64_t seed, long events, Tally& tally) {
    const ContentServer server;
    std::optional<TemporaryFolder> storage(std::in_place);
    Random random(seed);
    const auto done = [&] {
        return tally.events >=
               events + (gotEverywhere(tally) ? 0 : overtimePerItem * std::ssize(tally.items));
    };
    for (std::size_t start = 0; !done(); ++start) {
        // Replaces the folder between two starts, when no monkey is alive to use it. Otherwise the
        // next start finds what the earlier ones stored.
        if (random.next() < shareOfStartsWithEmptyStorage) storage.emplace();
        platform::Settings settings;
        if (random.next() >= shareOfStartsOffline) server.pointAtIt(settings);
        const auto& [system, device] = devices[start % std::size(devices)];
        ++tally.counts["starts on " + std::string(device)];
        // The monkey's own seed is drawn from the run's generator, so the draws here all follow
        // from --seed. Up to 2^53 a double holds every whole number exactly.
        Monkey monkey({.size = anyOf(shapes, random).size,
                       .device = system,
                       .seed = static_cast<std::uint64_t>(random.between(0, 0x1p53)),
                       .assets = appFolder(),
                       .storage = storage->path()},
                      settings, tally);
        try {
            // The product of two draws favours short starts: 0.5 and 0.5 allow 1500 events, not
            // 3000.
            const double allowance = mostEventsPerStart * random.next() * random.next();
            monkey.playUntil(tally.events + allowance);
        } catch (const std::exception& fault) {
            const std::string picture = "monkey/seed-" + std::to_string(seed);
            // The report is flushed before the picture is drawn, so it is out even if drawing
            // throws as well. Both need the monkey, which is why the try block lies inside its
            // lifetime.
            std::cout << fault.what() << "\nat event " << tally.events << " on " << device << ", "
                      << monkey.whereabouts() << "; see shots/" << picture << ".png" << std::endl;
            monkey.takePicture(picture);
            return false;
        }
    }
    return true;
}

void print(const Tally& tally) {
    std::cout << std::setw(9) << tally.events << " events\n";
    for (const auto& [what, count] : tally.counts) {
        std::cout << std::setw(9) << count << ' ' << what << '\n';
    }
    std::cout << "   opened finished\n";
    for (const auto& [name, item] : tally.items) {
        std::cout << std::setw(9) << item.opened << std::setw(9) << item.finished << ' ' << name
                  << '\n';
    }
}

}  // namespace
}  // namespace vombu::test

int main(int argc, char** argv) {
    using namespace vombu::test;
    std::uint64_t seed = 1;
    long events = 10'000;
    CLI::App options("A seeded monkey on the whole app");
    options.add_option("--seed", seed)->capture_default_str();
    options.add_option("--events", events, "At least this many")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    Tally tally = blankTally();
    if (!survives(seed, events, tally)) return EXIT_FAILURE;
    print(tally);
    // Surviving is not enough: a run whose overtime ran out with an item unopened fails too.
    if (gotEverywhere(tally)) return EXIT_SUCCESS;
    std::cout << "It did not get into every item.\n";
    return EXIT_FAILURE;
}
