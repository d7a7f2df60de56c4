#pragma once

#include "downloads/PackName.hpp"
#include "downloads/Request.hpp"

namespace vombu::downloads {

// The way to a pack's zip: probes the network, asks the mirror selector for a base, and streams the
// zip, going back and forth between two sources until one delivers.
class PackFetch {
public:
    struct Listener {
        Action streamStarted;
        Request::Progressed progressed;
        // The three ends. The fetch has stopped by then.
        std::function<void(std::string zip)> arrived;
        Action offline;
        Scope::Failed refused;
    };

    PackFetch(Stage& stage, const Services& services, Listener listener);

    void start(const std::string& name, PackKind kind);
    void stop() { scope.clear(); }

private:
    enum class Probe { first, repeat };

    void probe(Probe turn);
    void probeNextSite();
    void askSelector();
    void streamFrom(std::string base);
    void streamEnded(Transfer::Report report);
    std::string bucketBase() const;
    std::string fallbackBase() const;

    const Services& services;
    Listener listener;
    Scope scope;
    Request monitor, selector, stream;

    // Which probe site is current. It is never reset: a site that failed is not asked again.
    std::size_t serverfornetcheck = 0;
    std::string zipName;  // as it stands in an address
    PackKind kind = PackKind::game;
    std::string zip_url;  // the current base
};

}  // namespace vombu::downloads
