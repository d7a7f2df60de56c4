#pragma once

#include <future>
#include <vector>

#include "runtime/world/Http.hpp"

namespace vombu::platform {

// Each transfer runs on a thread of its own, so that no look-up of a name, no handshake and no
// closing ever holds a frame up. libcurl is loaded there too, by the first transfer.
class CurlHttp final : public Http {
public:
    // A transfer fails when no byte has come for `stallLimit`.
    explicit CurlHttp(Millis stallLimit = 30s) : stallLimit(stallLimit) {}

    // The transfer must be dropped before this object is.
    std::unique_ptr<Transfer> get(const std::string& url, std::size_t maxBytes) override;

private:
    Millis stallLimit;
    std::vector<std::future<void>> threads;  // those of dropped transfers too, until they end
};

}  // namespace vombu::platform
