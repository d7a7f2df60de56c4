/*
 * Reads and writes whole files, and keeps temporary folders for as long as their owner lives.
 */
#include "bake/support/Disk.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "bake/support/BakeError.hpp"

namespace vombu::bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On Linux a folder can be opened as a stream too, hence the second check.
    if (!in || !fs::is_regular_file(file)) throw BakeError(file, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) throw BakeError(file, "cannot be read");
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The thread's number keeps writers apart, and a draft in the same folder can replace the file
    // in one step.
    const fs::path draft = file.string() + ".draft" + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();
    // Closing flushes, so this also catches a late write error.
    if (!out) {
        fs::remove(draft);
        throw BakeError(file, "cannot be written");
    }
    fs::rename(draft, file);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "vombu-XXXXXX";
    if (!mkdtemp(pattern.data())) throw BakeError(pattern, "cannot be made");
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code leftBehind;
    fs::remove_all(folder, leftBehind);
}

}  // namespace vombu::bake
