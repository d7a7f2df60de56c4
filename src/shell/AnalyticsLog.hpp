#pragma once

#include <cstdint>

#include "runtime/World.hpp"
#include "shell/Analytics.hpp"

namespace vombu::shell {

// Keeps the events as lines of JSON in private storage, and sends nothing anywhere.
class AnalyticsLog final : public Analytics {
public:
    static inline const File file = File::inStorage("analytics.jsonl");
    // The oldest lines make way for the newest.
    static constexpr std::size_t maxBytes = 64 << 10;

    explicit AnalyticsLog(const World& world) : files(world.files), journal(world.journal) {}

    void startSession(std::string_view applicationKey) override;
    void logEvent(std::string_view name, std::string_view action) override;

private:
    Files& files;
    Journal& journal;
    std::int64_t session = 0;  // when it started, in seconds since 1970
    std::string lines;
};

}  // namespace vombu::shell
