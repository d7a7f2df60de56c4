#pragma once

#include "downloads/PackName.hpp"
#include "runtime/world/ZipReader.hpp"

namespace vombu::downloads {

// A pack on its way from a zip into storage. Even an empty folder counts as a present pack, so it
// is unpacked in a staging folder and its own folder is moved in last: whenever the work stops,
// the pack is absent or whole. Each step throws a LoadError or a WriteError if it cannot be done.
class StagedPack {
public:
    enum class Keep { clipsSoundsAndXml, everything };

    StagedPack(Files& files, std::string name, PackKind kind, Keep keep)
        : files(files), name(std::move(name)), destination(extractionFolder(kind)), keep(keep) {}

    // Stores the zip and reads its table of entries.
    void open(std::string zip, ZipReader::Open openZip);
    void unpack(std::size_t atMostEntries);
    bool unzipDone() const { return numFiles == reader->entries().size(); }
    void moveIn();

private:
    bool wanted(const ZipReader::Entry& entry) const;
    void mergeIn(const std::string& path, const std::string& last);

    Files& files;
    std::string name;
    File destination;
    Keep keep;
    std::unique_ptr<ZipReader> reader;
    std::size_t numFiles = 0;  // entries dealt with so far
};

// Removes the staging folder and every stored zip. Throws a WriteError.
void clearLeftovers(Files& files);
// Takes a pack's folder out of storage, never leaving a part of it. Throws a WriteError.
void removePackFolder(Files& files, std::string_view name);

}  // namespace vombu::downloads
