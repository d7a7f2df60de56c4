#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vombu {

// A zip archive in memory. Nothing that it says of itself can be trusted.
class ZipReader {
public:
    struct Entry {
        std::string path;
        std::uint64_t size = 0;  // unpacked
        bool isFile = false;     // not a folder, a link or a device
    };

    // Throws a LoadError if the bytes are no archive.
    using Open = std::unique_ptr<ZipReader> (*)(std::string bytes);

    virtual ~ZipReader() = default;

    // In archive order.
    virtual const std::vector<Entry>& entries() const = 0;
    // Exactly as many bytes as the entry states, with the right checksum, or a LoadError.
    virtual std::string unpack(std::size_t index) = 0;
};

}  // namespace vombu
