#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Time.hpp"

namespace vombu {

// A GET that is under way. Dropping it closes the connection, without waiting for anything.
class Transfer {
public:
    // Only a whole answer with a status of 2xx is `complete`.
    enum class State { running, complete, failed, tooLarge };

    struct Report {
        State state = State::running;
        std::uint64_t loaded = 0;
        std::uint64_t total = 0;  // 0 while the server has not said
        std::string body;         // once complete, and only in the first report that says so
    };

    virtual ~Transfer() = default;

    // How far it has come, after waiting at most `patience` for its end.
    virtual Report report(Millis patience) = 0;
};

class Http {
public:
    virtual ~Http() = default;

    // Returns at once. Anything but an http or https address fails without contacting anybody.
    // A good answer with more than `maxBytes` is broken off as `tooLarge`.
    virtual std::unique_ptr<Transfer> get(const std::string& url, std::size_t maxBytes) = 0;
};

}  // namespace vombu
