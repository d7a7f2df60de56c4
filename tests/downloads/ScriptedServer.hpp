#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
struct Response;
}

namespace vombu::test {

// Nothing listens there.
inline const std::string deadAddress = "http://127.0.0.1:1";

// How much of a body a server may send. It waits there, until it may send more or the app hangs up.
struct Tap {
    explicit Tap(std::size_t allowed = 0) : allowed(allowed) {}

    std::atomic<std::size_t> allowed;
    std::atomic<bool> hungUp = false;
};

using Answer = std::function<void(httplib::Response&)>;

Answer text(const std::string& body, int status = 200);
Answer redirect(const std::string& url);
// States the whole length, and closes the connection after `bytes`.
Answer cutShort(const std::string& body, std::size_t bytes);
Answer trickle(const std::string& body, const std::shared_ptr<Tap>& tap);
// The same without stating a length.
Answer trickleInChunks(const std::string& body, const std::shared_ptr<Tap>& tap);
Answer stall();
// States a length and sends only its first byte.
Answer claim(std::size_t bytes);

// A real web server on loopback, which answers as told and otherwise with 404.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    std::string url(const std::string& path = "") const;
    void on(const std::string& path, Answer answer);
    // The paths asked for since the last call.
    std::vector<std::string> takeRequests();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace vombu::test
