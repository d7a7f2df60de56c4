/*
 * Finds a working way to a pack's zip and hands over its bytes. start probes a site; once that
 * answers, the selector is asked for a base, and the zip is streamed from there. A failed stream
 * moves on to the bucket, and from the bucket to the fallback folder and back, with no limit on
 * the turns. The three requests and the probe timer hang on one scope, so stop ends them together.
 */
#include "downloads/PackFetch.hpp"

#include <cctype>

#include "downloads/ServerPaths.hpp"

namespace vombu::downloads {
namespace {

using State = Transfer::State;

constexpr std::size_t maxBaseBytes = 4096;
// The monitor keeps an eye on the network for as long as the fetch lasts.
constexpr Millis probeInterval = 10s;

std::string address(std::string_view endpoint, std::string_view path) {
    if (endpoint.ends_with('/')) endpoint.remove_suffix(1);
    return std::string(endpoint).append(path);
}

std::string percentEncoded(std::string_view name) {
    constexpr std::string_view harmless = "-._~$,", digits = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned, because isalnum and the digit look-up need a value from 0 up. '^' is 94, so 94 /
    // 16 = 5 and 94 % 16 = 14 give %5E.
    for (const unsigned char letter : name) {
        if (std::isalnum(letter) || harmless.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += {'%', digits[letter / 16], digits[letter % 16]};
        }
    }
    return encoded;
}

}  // namespace

PackFetch::PackFetch(Stage& stage, const Services& services, Listener listener)
    : services(services),
      listener(std::move(listener)),
      scope(stage),
      monitor(scope, services),
      selector(scope, services),
      stream(scope, services) {}

void PackFetch::start(const std::string& name, PackKind packKind) {
    zipName = percentEncoded(name) + ".zip";
    kind = packKind;
    probe(Probe::first);
}

void PackFetch::probe(Probe turn) {
    const std::string site =
        services.probeSites.empty() ? "" : services.probeSites[serverfornetcheck];
    // The page itself is of no interest, so it is broken off at its first byte.
    monitor.send(site, 0, [this, turn](const Transfer::Report& report) {
        if (report.state == State::failed) return probeNextSite();
        scope.after(probeInterval, [this] { probe(Probe::repeat); });
        if (turn == Probe::first) askSelector();
    });
}

void PackFetch::probeNextSite() {
    // With three sites, a failure at index 2 ends the fetch. The index stays there, so a later
    // start begins with that last site.
    if (serverfornetcheck + 1 < services.probeSites.size()) {
        ++serverfornetcheck;
        return probe(Probe::first);
    }
    stop();
    listener.offline();
}

void PackFetch::askSelector() {
    selector.send(
        address(services.contentServer, serverPathsOf(kind).selector), maxBaseBytes,
        [this](Transfer::Report answer) {
            // The body is used as it stands, with the zip's name put right behind it.
            streamFrom(answer.state == State::complete ? std::move(answer.body) : bucketBase());
        });
}

void PackFetch::streamFrom(std::string base) {
    zip_url = std::move(base);
    stream.send(
        zip_url + zipName, maxPackBytes,
        [this](Transfer::Report report) { streamEnded(std::move(report)); }, listener.progressed);
    listener.streamStarted();
}

void PackFetch::streamEnded(Transfer::Report report) {
    if (report.state == State::failed) {
        return streamFrom(zip_url == bucketBase() ? fallbackBase() : bucketBase());
    }
    // Stops the monitor too, or a later probe could report offline while the pack is being
    // installed.
    stop();
    if (report.state == State::tooLarge) return listener.refused("its zip is too large");
    listener.arrived(std::move(report.body));
}

std::string PackFetch::bucketBase() const {
    return address(services.cloudBucket, serverPathsOf(kind).bucket);
}

std::string PackFetch::fallbackBase() const {
    return address(services.contentServer, serverPathsOf(kind).fallback);
}

}  // namespace vombu::downloads
