/*
 * Stores, unpacks and moves in one pack by way of a staging folder, so that an unpacking cut short
 * leaves nothing half done in the pack's place. The calls go open, then unpack until unzipDone,
 * then moveIn. Errors leave as exceptions while the staged files stay, and clearLeftovers removes
 * them. Packs share the one staging folder, so two must not be staged at once.
 */
#include "downloads/StagedPack.hpp"

#include <algorithm>

#include "downloads/Services.hpp"
#include "runtime/Errors.hpp"
#include "runtime/world/Files.hpp"

namespace vombu::downloads {
namespace {

// No pack's name starts with a dot.
File stagingFolder() {
    return extractionFolder(PackKind::game) / ".unpacking";
}

bool fitsUnpacked(const ZipReader& zip) {
    // Counts the room down, since a sum of the sizes could overflow. With 256 MiB, entries of 200
    // and 100 MiB fail at the second, as 100 > 56.
    std::uint64_t room = maxPackBytes;
    for (const ZipReader::Entry& entry : zip.entries()) {
        if (entry.size > room) return false;
        room -= entry.size;
    }
    return true;
}

}  // namespace

void StagedPack::open(std::string zip, ZipReader::Open openZip) {
    // Whatever an earlier run left staged would otherwise be moved in with this pack.
    clearLeftovers(files);
    files.write(destination / (name + ".zip"), zip);
    reader = openZip(std::move(zip));
    if (!fitsUnpacked(*reader)) throw LoadError("it unpacks to too much");
}

bool StagedPack::wanted(const ZipReader::Entry& entry) const {
    if (!entry.isFile || !staysInside(entry.path)) return false;
    const auto holds = [&](std::string_view part) {
        return entry.path.find(part) != std::string::npos;
    };
    return keep == Keep::everything || holds(clipExtension) || holds(".mp3") || holds(".xml");
}

void StagedPack::unpack(std::size_t atMostEntries) {
    // Unwanted entries count towards the limit too, and numFiles carries on from one call to the
    // next.
    for (; atMostEntries > 0 && !unzipDone(); --atMostEntries, ++numFiles) {
        const ZipReader::Entry& entry = reader->entries()[numFiles];
        if (wanted(entry)) files.write(stagingFolder() / entry.path, reader->unpack(numFiles));
    }
}

void StagedPack::moveIn() {
    reader.reset();
    const std::string folder = packFolder(name).path;
    // The min keeps substr from throwing if `folder` is the shorter path; the test below then
    // refuses it.
    const std::string own = folder.substr(std::min(destination.path.size(), folder.size()));
    if (!folder.starts_with(destination.path) || files.list(stagingFolder() / own).empty()) {
        throw LoadError("its zip does not hold its folder");
    }
    files.flush(stagingFolder());
    // A pack's folder that is there already is judged by its clips, so they come last of all.
    mergeIn("", own + "/" + std::string(clipFolderName));
}

// Moves what is staged at `path` to its place, in one step where nothing is in the way. What leads
// to `last` goes after everything else.
void StagedPack::mergeIn(const std::string& path, const std::string& last) {
    const File from = stagingFolder() / path, to = destination / path;
    std::vector<std::string> inside = files.list(from);
    // A file lists nothing either, so it is moved whole here and ends the recursion.
    if (inside.empty() || !files.exists(to)) return files.move(from, to);

    for (std::string& child : inside) child.insert(0, path.empty() ? "" : path + "/");
    std::stable_partition(inside.begin(), inside.end(), [&](const std::string& child) {
        // With `last` as "P/SWF", first "P" and then "P/SWF" go to the back. The added slashes
        // keep "P/SW" from matching.
        return !(last + "/").starts_with(child + "/");
    });
    for (const std::string& child : inside) mergeIn(child, last);
}

void clearLeftovers(Files& files) {
    files.remove(stagingFolder());
    for (const PackKind kind : {PackKind::story, PackKind::storyGame, PackKind::game}) {
        const File folder = extractionFolder(kind);
        for (const std::string& name : files.list(folder)) {
            const bool isFolder = !files.list(folder / name).empty();
            if (name.ends_with(".zip") && !isFolder) files.remove(folder / name);
        }
        const bool isEmpty = files.exists(folder) && files.list(folder).empty();
        if (isEmpty && kind != PackKind::game) files.remove(folder);
    }
}

void removePackFolder(Files& files, std::string_view name) {
    if (!isSafePackName(name) || !files.exists(packFolder(name))) return;
    files.remove(stagingFolder());
    // One move takes the pack away whole; if the deletion then breaks off, only staged remains are
    // left, which clearLeftovers removes.
    files.move(packFolder(name), stagingFolder());
    files.remove(stagingFolder());
}

}  // namespace vombu::downloads
