/*
 * Polls a GET once a tick, passing progress on first and the final report last.
 */
#include "downloads/Request.hpp"

namespace vombu::downloads {

void Request::send(const std::string& url, std::size_t maxBytes, Ended ended,
                   Progressed progressed) {
    scope.clear();
    const std::shared_ptr<Transfer> transfer = services.http.get(url, maxBytes);
    scope.every(0ms,
                [this, transfer, ended = std::move(ended), progressed = std::move(progressed)] {
                    Transfer::Report report = transfer->report(services.patience);
                    if (progressed && report.loaded > 0) progressed(report.loaded, report.total);
                    if (report.state == Transfer::State::running) return;
                    // Cleared before `ended`, which may send again through this request, as
                    // PackFetch does after a failed stream; clearing afterwards would drop the new
                    // GET.
                    scope.clear();
                    ended(std::move(report));
                });
}

}  // namespace vombu::downloads
