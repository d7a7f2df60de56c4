#include <iostream>
#include <thread>

#include "app/App.hpp"
#include "platform/DiskFiles.hpp"
#include "platform/MemoryTidier.hpp"
#include "platform/Window.hpp"
#include "platform/sound/MixingSpeaker.hpp"
#include "runtime/world/Journal.hpp"

namespace vombu {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

struct ErrorsToStderr final : Journal {
    void error(std::string_view message) override { std::cerr << "vombu: " << message << '\n'; }
    void warning(std::string_view message) override { error(message); }
};

// Gives the exit status.
int run(const Settings& settings, Journal& journal) {
    MemoryTidier memory;
    const Font font(settings.assets / Font::path);
    Window window(settings, font);
    MixingSpeaker speaker;
    DiskFiles files(settings.assets, settings.storage);
    DeviceProfile device(settings.device, window.size());
    Stage stage({files, speaker, font, device, journal}, window.size(), settings.seed);
    App app(stage, settings);

    // The splash goes up before anything that it does not need.
    window.show(stage, device);
    if (!speaker.connect()) journal.error("there is no sound device; playing on in silence");
    window.setIcon(stage.make("appIcon"));

    const auto start = Clock::now();
    for (auto due = start; !device.state.quit; std::this_thread::sleep_until(due)) {
        window.deliverInput(stage, device);
        stage.tick(Clock::now() - start);
        speaker.refill();
        memory.afterFrame(window.show(stage, device));
        // A late tick runs late: games watch for single frames, so none may be skipped.
        due = std::max(due + duration_cast<Clock::duration>(Frames(1)), Clock::now());
    }
    return app.document().failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace vombu

int main(int argc, char** argv) {
    vombu::ErrorsToStderr journal;
    try {
        const auto settings = vombu::readSettings("Vombu Math", argc, argv);
        if (const int* status = std::get_if<int>(&settings)) return *status;
        return vombu::run(std::get<vombu::Settings>(settings), journal);
    } catch (const std::exception& error) {
        journal.error(error.what());
        return EXIT_FAILURE;
    }
}
