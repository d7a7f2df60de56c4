/*
 * Reads a zip archive held in memory through libzip. The constructor opens it and describes the
 * entries once, so that entries() only hands out the finished table, and unpack() takes an index
 * into that same table. Failures of the archive are reported as LoadError.
 */
#include "platform/ZipArchive.hpp"

#include <sys/stat.h>
#include <zip.h>

#include "platform/Owned.hpp"
#include "runtime/Errors.hpp"

namespace vombu::platform {
namespace {

class ZipArchive final : public ZipReader {
public:
    explicit ZipArchive(std::string zip) : bytes(std::move(zip)) {
        // The 0 leaves the buffer in our hands: libzip reads from `bytes` for as long as the
        // archive is open. If opening fails, the source is still ours and is freed here.
        Owned<zip_source_t, zip_source_free> source(
            zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
        archive.reset(zip_open_from_source(source.get(), ZIP_RDONLY, nullptr));
        if (!archive) throw LoadError("it is no zip archive");
        std::ignore = source.release();  // the archive has taken it over
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        for (zip_int64_t index = 0; index < count; ++index) table.push_back(describe(index));
    }

    const std::vector<Entry>& entries() const override { return table; }

    std::string unpack(std::size_t index) override {
        const Entry& entry = table.at(index);
        const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive.get(), index, 0));
        std::string unpacked(entry.size, '\0');
        // The checksum is compared only by a read that meets the end.
        char beyond = 0;
        // A short read, or a byte beyond the stated size, means that the entry does not match its
        // description.
        if (!file || zip_fread(file.get(), unpacked.data(), entry.size) != std::ssize(unpacked) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            throw LoadError(entry.path + ": it is damaged");
        }
        return unpacked;
    }

private:
    Entry describe(zip_uint64_t index) const {
        zip_stat_t stated;
        if (zip_stat_index(archive.get(), index, 0, &stated) != 0) {
            throw LoadError(zip_strerror(archive.get()));
        }
        const std::string path = stated.name;
        return {path, stated.size, !path.empty() && !path.ends_with('/') && isPlainFile(index)};
    }

    // Only an archive made on Unix says what else an entry might be.
    bool isPlainFile(zip_uint64_t index) const {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes);
        // Unix keeps the file mode in the upper 16 bits. Mode 0100644 is a regular file and
        // passes; 0120777 is a symbolic link and does not. A type of 0 says nothing and passes.
        const zip_uint32_t type = (attributes >> 16) & S_IFMT;
        return system != ZIP_OPSYS_UNIX || type == 0 || type == S_IFREG;
    }

    // Declared before the archive so that it is destroyed after it.
    std::string bytes;
    Owned<zip_t, zip_discard> archive;
    std::vector<Entry> table;
};

}  // namespace

std::unique_ptr<ZipReader> openZip(std::string bytes) {
    return std::make_unique<ZipArchive>(std::move(bytes));
}

}  // namespace vombu::platform
