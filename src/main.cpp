/*
 * Builds the app from the command line and turns its outcome into the exit status, with errors and
 * warnings alike going to stderr.
 */
#include <iostream>

#include "app/WindowedApp.hpp"
#include "runtime/world/Journal.hpp"

namespace {

struct ErrorsToStderr final : vombu::Journal {
    void error(std::string_view message) override { std::cerr << "vombu: " << message << '\n'; }
    void warning(std::string_view message) override { error(message); }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace vombu;
    // Declared outside the try, so it outlives the app and also serves the handler.
    ErrorsToStderr journal;
    try {
        const auto settings = platform::readSettings("Vombu Math", argc, argv);
        // An int in place of settings is an exit status: the run ends before an app exists.
        if (const int* status = std::get_if<int>(&settings)) return *status;
        WindowedApp app(std::get<platform::Settings>(settings), journal);
        app.run();
        return app.document().failed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        journal.error(error.what());
        return EXIT_FAILURE;
    }
}
