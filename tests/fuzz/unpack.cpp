// The unpacker, on a real disk. An input is a zip; or, since few changes get past a zip's own
// checks, a list of entries' paths, one a line.

#include "Rig.hpp"
#include "downloads/StagedPack.hpp"
#include "platform/ZipArchive.hpp"
#include "rhymes/Fields.hpp"
#include "runtime/Errors.hpp"

namespace vombu::test {
namespace {

using namespace downloads;

const std::string pack = "A_Purchase";

struct ListOfPaths final : ZipReader {
    explicit ListOfPaths(const std::string& lines) {
        for (const std::string& path : rhymes::split(lines, '\n')) table.push_back({path, 1, true});
    }
    const std::vector<Entry>& entries() const override { return table; }
    std::string unpack(std::size_t /*index*/) override { return "x"; }

    std::vector<Entry> table;
};

std::unique_ptr<ZipReader> openEither(std::string bytes) {
    if (bytes.starts_with("PK")) return platform::openZip(std::move(bytes));
    return std::make_unique<ListOfPaths>(bytes);
}

struct FilesWithoutFlushing final : platform::DiskFiles {
    using DiskFiles::DiskFiles;
    void flush(const File& /*folder*/) override {}
};

bool installs(Files& files, const std::string& zip, StagedPack::Keep keep) {
    try {
        StagedPack staged(files, pack, PackKind::game, keep);
        staged.open(zip, openEither);
        while (!staged.unzipDone()) staged.unpack(2);
        staged.moveIn();
        return true;
    } catch (const LoadError&) {
        return false;
    } catch (const WriteError&) {
        return false;
    }
}

bool holdsAtMostOneThing(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {}) <= 1;
}

}  // namespace

void tryInput(const std::string& input) {
    const TemporaryFolder outside;
    FilesWithoutFlushing files({}, outside / "storage");
    // The second install meets what the first has left.
    bool installed = false;
    for (const auto keep : {StagedPack::Keep::clipsSoundsAndXml, StagedPack::Keep::everything}) {
        installed = installs(files, input, keep) || installed;
        clearLeftovers(files);
        insist(isPresent(files, pack, {}) == installed, "the pack is not as the install reported");
        insist(holdsAtMostOneThing(outside.path()) && holdsAtMostOneThing(outside / "storage"),
               "a file has got out of the downloads folder");
    }
}

}  // namespace vombu::test
