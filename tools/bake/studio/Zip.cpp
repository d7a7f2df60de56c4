/*
 * Packs files from disk into a zip in a temporary folder and returns its bytes. Fixed times and
 * modes keep what the disk says about the files out of the archive.
 */
#include "bake/studio/Zip.hpp"

#include <zip.h>

#include <ctime>
#include <memory>

#include "bake/support/BakeError.hpp"

namespace vombu::bake {

std::string zipOf(const std::map<std::string, fs::path>& entries) {
    // Zips keep local time, so this is the same stamp in every time zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    const std::time_t stamp = std::mktime(&noon);
    // The upper 16 bits hold the Unix mode: a regular file, rw-r--r--.
    constexpr zip_uint32_t readableFile = 0100644U << 16;

    const TemporaryFolder folder;
    const fs::path file = folder / "pack.zip";
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_CREATE, nullptr),
                                                       zip_discard);
    if (!zip) throw BakeError(file, "cannot be written");
    for (const auto& [path, source] : entries) {
        const zip_int64_t index =
            zip_file_add(zip.get(), path.c_str(), zip_source_file(zip.get(), source.c_str(), 0, -1),
                         ZIP_FL_ENC_UTF_8);
        if (index < 0) throw BakeError(path, zip_strerror(zip.get()));
        zip_file_set_mtime(zip.get(), index, stamp, 0);
        zip_file_set_external_attributes(zip.get(), index, 0, ZIP_OPSYS_UNIX, readableFile);
    }
    // libzip reads the sources only now, so they must stay in place until here. If closing fails,
    // the archive is still open and the unique_ptr discards it.
    if (zip_close(zip.get()) != 0) throw BakeError(file, zip_strerror(zip.get()));
    std::ignore = zip.release();  // closing has freed it
    return readFile(file);
}

}  // namespace vombu::bake
