/*
 * Answers requests on loopback with whatever a test has scripted for the path, listening on a
 * thread of its own. An Answer fills in the response; the slower ones install a provider that
 * httplib calls again and again, and the test steers it through a shared Tap. The handler and the
 * test share the answers and the list of requests under one mutex.
 */
#include "ScriptedServer.hpp"

#include <httplib.h>

#include <utility>

namespace vombu::test {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Response;

constexpr const char* binary = "application/octet-stream";

// Called repeatedly with the number of bytes already sent. With 100 allowed, the first call sends
// bytes 0 to 99, and later ones sleep a millisecond each until the limit rises. Returning false
// ends the response once the client has gone.
bool pour(const std::string& body, Tap& tap, std::size_t sent, DataSink& sink) {
    const std::size_t allowed = std::min(tap.allowed.load(), body.size());
    if (allowed > sent) return sink.write(body.data() + sent, allowed - sent);
    std::this_thread::sleep_for(1ms);
    tap.hungUp = !sink.is_writable();
    return !tap.hungUp;
}

}  // namespace

Answer text(const std::string& body, int status) {
    return [=](Response& response) {
        response.status = status;
        response.set_content(body, binary);
    };
}

Answer redirect(const std::string& url) {
    return [=](Response& response) { response.set_redirect(url); };
}

// `bytes` must not exceed the length of `body`. Returning false makes httplib give up the response
// with the stated length unmet.
Answer cutShort(const std::string& body, std::size_t bytes) {
    return [=](Response& response) {
        response.set_content_provider(body.size(), binary, [=](auto, auto, DataSink& sink) {
            sink.write(body.data(), bytes);
            return false;
        });
    };
}

Answer trickle(const std::string& body, const std::shared_ptr<Tap>& tap) {
    return [=](Response& response) {
        response.set_content_provider(body.size(), binary, [=](auto sent, auto, DataSink& sink) {
            return pour(body, *tap, sent, sink);
        });
    };
}

Answer trickleInChunks(const std::string& body, const std::shared_ptr<Tap>& tap) {
    return [=](Response& response) {
        response.set_chunked_content_provider(binary, [=](std::size_t sent, DataSink& sink) {
            if (sent < body.size()) return pour(body, *tap, sent, sink);
            // Ends the chunked body; with no stated length, this is how the client learns that it
            // is complete.
            sink.done();
            return true;
        });
    };
}

// Nothing else holds this tap, so it stays at 0 and the client waits until it gives up.
Answer stall() {
    return trickle("never sent", std::make_shared<Tap>());
}

Answer claim(std::size_t bytes) {
    return [=](Response& response) {
        response.set_content_provider(bytes, binary, [](auto, auto, DataSink& sink) {
            sink.write("P", 1);
            return false;
        });
    };
}

struct ScriptedServer::Parts {
    // The lock covers only the setting up of the answer. Providers run after this returns, so a
    // slow body does not block on() or other requests.
    void handle(const httplib::Request& request, Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.path);
        const auto found = answers.find(request.path);
        (found == answers.end() ? text("There is no such page.", 404) : found->second)(response);
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

ScriptedServer::ScriptedServer() : parts(std::make_unique<Parts>()) {
    // Without the default of a shared port, so that tests running side by side never meet.
    parts->server.set_socket_options([](socket_t) {});
    parts->server.Get(".*", std::bind_front(&Parts::handle, parts.get()));
    // Binding comes before the thread starts, so url() has its port as soon as the constructor
    // returns.
    parts->port = parts->server.bind_to_any_port("127.0.0.1");
    if (parts->port < 0) throw std::runtime_error("there is no free port");
    parts->thread = std::jthread([this] { parts->server.listen_after_bind(); });
    while (!parts->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Stopping makes listen_after_bind return; without that the join would wait forever.
    parts->server.stop();
    parts->thread.join();
}

std::string ScriptedServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(parts->port) + path;
}

void ScriptedServer::on(const std::string& path, Answer answer) {
    const std::lock_guard lock(parts->mutex);
    parts->answers[path] = std::move(answer);
}

std::vector<std::string> ScriptedServer::takeRequests() {
    const std::lock_guard lock(parts->mutex);
    return std::exchange(parts->requests, {});
}

}  // namespace vombu::test
