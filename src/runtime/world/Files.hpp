#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "runtime/File.hpp"

namespace vombu {

struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The app folder, which is only read, and private storage. No path leads out of them.
// It may be used from two threads at once.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const File& file) const = 0;
    // The names directly inside a folder, sorted; none if it is no folder.
    virtual std::vector<std::string> list(const File& folder) const = 0;
    // Throws a LoadError.
    virtual std::string read(const File& file, std::size_t maxBytes) const = 0;

    // These throw a WriteError. Writing makes missing folders; removing takes a whole folder too.
    virtual void write(const File& file, std::string_view bytes) = 0;
    virtual void remove(const File& file) = 0;
    // In one step, so that a crash leaves it at one place or the other. It replaces a file.
    virtual void move(const File& from, const File& to) = 0;
    // Returns when all that is in the folder would survive a power cut.
    virtual void flush(const File& folder) = 0;

    // In bytes, of storage.
    virtual std::uint64_t freeSpace() const = 0;
};

}  // namespace vombu
