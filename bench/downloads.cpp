/*
 * Times a whole pack download through the HTTP client, the unzipping and the screen, once per
 * device system. The site with its pack and the server are set up once, outside the measured loop.
 * Each iteration then opens a new app, asks for the pack, and ticks and draws until the manager
 * reports no more progress.
 */
#include <benchmark/benchmark.h>

#include <thread>

#include "bake/studio/Zip.hpp"
#include "downloads/DownloadDataDocClass.hpp"
#include "offscreen/Offscreen.hpp"
#include "platform/CurlHttp.hpp"
#include "platform/ZipArchive.hpp"
#include "support/ContentServer.hpp"

namespace vombu {
namespace {

using Clock = std::chrono::steady_clock;
using test::TemporaryFolder;

const std::string pack = "Large_Purchase";

// 10 MB that do not compress: one clip of 5 MB and a hundred sounds.
void writeLargePack(const test::fs::path& site) {
    const TemporaryFolder loose;
    Random random(1);
    std::map<std::string, test::fs::path> entries;
    const auto add = [&](const std::string& path, std::size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.between(-128, 127));
        // The map ties the name inside the archive to the loose file on disk, so the folder must
        // last until the zip is made.
        bake::writeFile(entries[path] = loose / path, bytes);
    };
    add(pack + "/SWF/Large.clip", 5 << 20);
    for (int sound = 0; sound < 100; ++sound) {
        // 52 KB is 53,248 bytes, so the hundred come to 5,324,800, about as much as the clip's
        // 5,242,880.
        add("DownloadSounds/" + std::to_string(sound) + ".mp3", 52 << 10);
    }
    bake::writeFile(site / "nurseryzip" / (pack + ".zip"), bake::zipOf(entries));
}

// Ticks and draws at the window's pace from the tap to the end. The time is the whole download's;
// the first frame, which decodes the panel's pictures, is counted apart from the worst of the rest.
void downloadOf10MB(benchmark::State& state, Device::System device) {
    const TemporaryFolder site;
    writeLargePack(site.path());
    const test::ContentServer server(site.path());
    const std::string& url = server.address();
    Millis first{}, worst{};
    for ([[maybe_unused]] auto _ : state) {
        // New for each iteration, so that no pack from an earlier one is already in place.
        const TemporaryFolder storage;
        platform::CurlHttp http;
        offscreen::Offscreen screen(
            {.device = device, .assets = test::appFolder(), .storage = storage.path()});
        screen.stage().loadLibrary(File::inApp("library.clip"));
        screen.picture();
        downloads::DownloadDataDocClass manager(screen.stage(),
                                                {http, platform::openZip, url, url, {url}});
        const auto tap = Clock::now();
        manager.DownloadFiles(pack);
        for (auto start = tap; manager._MainProgress(); start = Clock::now()) {
            screen.tick();
            screen.picture();
            // Only the first pass starts at the tap itself. Both records are kept across
            // iterations, so each ends as the worst of its kind.
            Millis& record = start == tap ? first : worst;
            record = std::max<Millis>(record, Clock::now() - start);
            // The frame's time is taken before this wait, but the download's total includes it.
            std::this_thread::sleep_until(start + Frames(1));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - tap).count());
        if (!manager.checkingFileInDevice(pack)) state.SkipWithError("the pack did not come");
    }
    state.counters["first_frame_ms"] = first.count();
    state.counters["worst_frame_ms"] = worst.count();
}

void fiveTimes(benchmark::internal::Benchmark* run) {
    run->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(downloadOf10MB, desktop, Device::System::desktop)->Apply(fiveTimes);
BENCHMARK_CAPTURE(downloadOf10MB, ios, Device::System::ios)->Apply(fiveTimes);

}  // namespace
}  // namespace vombu
