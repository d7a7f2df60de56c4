/*
 * Gives the app its Files interface on top of std::filesystem, with two root folders that are
 * fixed at construction. The private look-ups turn a File into a path under its root.
 */
#pragma once

#include <filesystem>

#include "runtime/world/Files.hpp"

namespace vombu::platform {

class DiskFiles : public Files {
public:
    // Both paths are taken by value and moved in, so the object keeps its own and depends on
    // nothing of the caller's.
    DiskFiles(std::filesystem::path appFolder, std::filesystem::path storageFolder)
        : appFolder(std::move(appFolder)), storageFolder(std::move(storageFolder)) {}

    bool exists(const File& file) const override;
    std::vector<std::string> list(const File& folder) const override;
    std::string read(const File& file, std::size_t maxBytes) const override;
    void write(const File& file, std::string_view bytes) override;
    void remove(const File& file) override;
    void move(const File& from, const File& to) override;
    void flush(const File& folder) override;
    std::uint64_t freeSpace() const override;

private:
    // An empty path, which names nothing, for a file that would lie outside its root.
    std::filesystem::path locate(const File& file) const;
    std::filesystem::path locateForWriting(const File& file) const;

    std::filesystem::path appFolder, storageFolder;
};

}  // namespace vombu::platform
