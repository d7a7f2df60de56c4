/*
 * Locates the build's results through paths compiled in as macros, and unpacks baked packs with
 * libzip.
 */
#include "support/Built.hpp"

#include <zip.h>

#include "common/Sounds.hpp"
#include "platform/Owned.hpp"

namespace vombu::test {

fs::path buildFolder() {
    return VOMBU_BUILD;
}

fs::path fontFile() {
    return VOMBU_FONT;
}

void installPack(const std::string& pack, const fs::path& storage) {
    const fs::path file = packFile(pack);
    // Discarding closes the archive without writing anything back, which is enough for one opened
    // only to be read.
    const platform::Owned<zip_t, zip_discard> zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
    if (!zip) throw std::runtime_error("the bake made no " + file.string());
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        zip_stat_index(zip.get(), index, 0, &entry);
        // Sized to the uncompressed entry, so one read can take it whole.
        std::string bytes(entry.size, '\0');
        const platform::Owned<zip_file_t, zip_fclose> in(zip_fopen_index(zip.get(), index, 0));
        zip_fread(in.get(), bytes.data(), bytes.size());
        bake::writeFile(storage / swfPathString / entry.name, bytes);
    }
}

}  // namespace vombu::test
