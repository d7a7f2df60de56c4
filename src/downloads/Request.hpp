#pragma once

#include "downloads/Services.hpp"
#include "runtime/Scope.hpp"

namespace vombu::downloads {

// One GET at a time, which reports early in a tick and is closed when the outer scope is cleared.
class Request {
public:
    using Ended = std::function<void(Transfer::Report)>;
    using Progressed = std::function<void(std::uint64_t loaded, std::uint64_t total)>;

    Request(Scope& outer, const Services& services) : scope(outer), services(services) {}

    // Takes the place of the GET before it. Nothing is reported before the next tick.
    void send(const std::string& url, std::size_t maxBytes, Ended ended,
              Progressed progressed = {});

private:
    Scope scope;
    const Services& services;
};

}  // namespace vombu::downloads
