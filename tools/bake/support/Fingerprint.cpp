/*
 * Hashes a listing of paths, sizes and write times.
 */
#include "bake/support/Fingerprint.hpp"

namespace vombu::bake {

Digest fingerprintOf(const std::vector<fs::path>& paths) {
    std::string listing;
    const auto note = [&](const fs::directory_entry& entry) {
        if (!entry.is_regular_file()) return;
        listing += entry.path().string() + ' ' + std::to_string(entry.file_size()) + ' ' +
                   std::to_string(entry.last_write_time().time_since_epoch().count()) + '\n';
    };
    for (const fs::path& path : paths) {
        // This notes a path that is itself a file. The iterator then fails into `noFolder` and
        // yields nothing; for a folder it is the other way round.
        note(fs::directory_entry(path));
        std::error_code noFolder;
        for (const auto& entry : fs::recursive_directory_iterator(path, noFolder)) note(entry);
    }
    return digestOf({listing});
}

}  // namespace vombu::bake
