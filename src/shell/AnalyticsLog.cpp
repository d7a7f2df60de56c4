#include "shell/AnalyticsLog.hpp"

#include <chrono>
#include <nlohmann/json.hpp>

#include "runtime/Errors.hpp"
#include "runtime/world/Files.hpp"
#include "runtime/world/Journal.hpp"

namespace vombu::shell {
namespace {

std::int64_t secondsSince1970() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

}  // namespace

// The key is a secret between the app and a service, and a local file has no use for it.
void AnalyticsLog::startSession(std::string_view /*applicationKey*/) {
    session = secondsSince1970();
    try {
        lines = files.read(file, maxBytes);
    } catch (const LoadError&) {
        lines.clear();
    }
    // A run that was killed while writing leaves half a line.
    lines.erase(lines.rfind('\n') + 1);
}

void AnalyticsLog::logEvent(std::string_view name, std::string_view action) {
    journal.analytics(name, action);

    using Json = nlohmann::ordered_json;
    Json entry{{"time", secondsSince1970()}, {"session", session}, {"event", name}};
    if (!action.empty()) entry["Action"] = action;
    lines += entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    while (lines.size() > maxBytes) lines.erase(0, lines.find('\n') + 1);
    try {
        files.write(file, lines);
    } catch (const WriteError&) {
        // The lines are still held, and go out with the next event if storage has room by then.
    }
}

}  // namespace vombu::shell
