#pragma once

#include <string>
#include <vector>

#include "runtime/world/Http.hpp"
#include "runtime/world/ZipReader.hpp"

namespace vombu::downloads {

// A larger zip is refused, and so is one that would unpack to more.
constexpr std::size_t maxPackBytes = 256 << 20;

// What downloading needs beyond the stage.
struct Services {
    Http& http;
    ZipReader::Open openZip;

    // Scheme and host. An empty one is never contacted.
    std::string contentServer;
    std::string cloudBucket;
    std::vector<std::string> probeSites;

    // How long a tick may wait for the network or the disk. None in a window; on a frame clock
    // that runs as fast as it can, this is what lets them keep up.
    Millis patience{};
};

}  // namespace vombu::downloads
