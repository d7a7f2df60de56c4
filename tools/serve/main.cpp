// The content server for development and tests. docs/hosting.md tells how to set up a real one.

#include <httplib.h>
#include <poll.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "downloads/ServerPaths.hpp"
#include "platform/Installation.hpp"

namespace vombu {
namespace {

using downloads::PackKind;

// Only programs on this machine can reach the server here.
constexpr const char* loopback = "127.0.0.1";

struct Options {
    int port = 0;
    std::string site = platform::besideProgram("site");
    bool tethered = false;
};

// Returns the server's address.
std::string claimPort(httplib::Server& server, int port) {
    // By default a second server would silently share the port with the first.
    server.set_socket_options([](socket_t socket) {
        // Lets a restarted server take its port again while old connections are still running out.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Gives the port that was really bound: for 0 the one that the system picked, otherwise the
    // requested one, or -1 on failure.
    const int bound = port == 0                             ? server.bind_to_any_port(loopback)
                      : server.bind_to_port(loopback, port) ? port
                                                            : -1;
    if (bound < 0) throw std::runtime_error("port " + std::to_string(port) + " is not free");
    return std::string("http://") + loopback + ":" + std::to_string(bound);
}

void answerWith(httplib::Server& server, std::string_view path, const std::string& text) {
    // The handler keeps its own copy of the text, since it runs long after this function has
    // returned.
    server.Get(std::string(path), [text](const httplib::Request&, httplib::Response& response) {
        response.set_content(text, "text/plain");
    });
}

// A pipe tells its writer when the last reader has gone, however that reader ended.
void exitWhenNobodyReads() {
    // No events are asked for, because poll reports errors and hang-ups anyway. The loop goes
    // round again if a signal interrupts the wait.
    pollfd output{.fd = STDOUT_FILENO};
    while (poll(&output, 1, -1) <= 0) {
    }
    // Ends the process at once, without destructors, as the main thread is still busy serving.
    std::_Exit(EXIT_SUCCESS);
}

// The order counts. The port is claimed before the answers are set up, because they contain the
// address, and the address is printed only once the port is held, so whoever reads it never gets
// one that could not be bound.
void serve(const Options& options) {
    httplib::Server server;
    if (!server.set_mount_point("/", options.site)) {
        throw std::runtime_error("there is no site at " + options.site + "; build it with ./run");
    }
    const std::string address = claimPort(server, options.port);
    answerWith(server, "/", "Vombu Math content server\n");
    for (const PackKind kind : {PackKind::game, PackKind::story, PackKind::storyGame}) {
        const downloads::ServerPaths paths = downloads::serverPathsOf(kind);
        // Asking for a kind's selector path returns a full address on this same server, made of
        // its own address and the kind's fallback path.
        answerWith(server, paths.selector, address + std::string(paths.fallback));
    }
    std::cout << address << std::endl;
    if (options.tethered) std::thread(exitWhenNobodyReads).detach();
    if (!server.listen_after_bind()) throw std::runtime_error("the socket has failed");
}

}  // namespace
}  // namespace vombu

int main(int argc, char** argv) {
    try {
        vombu::Options options;
        CLI::App app("Serves the packs of Vombu Math to this machine, and prints its address");
        app.add_option("--port", options.port, "A free one without it")
            ->check(CLI::Range(0, 65535));
        app.add_option("--site", options.site, "The folder to serve")->type_name("DIR");
        app.add_flag("--tethered", options.tethered, "End when the pipe it prints to is closed");
        // Returns from main by itself after --help or a bad option, so serving starts only with
        // valid options.
        CLI11_PARSE(app, argc, argv);
        vombu::serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vombu-serve: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
