/*
 * Turns a root and a relative path into a place on disk and works on it there. Reading may use the
 * app's folder or storage, while whatever changes the disk passes through locateForWriting, which
 * admits only paths below storage. A failed read throws a LoadError and a failed change a
 * WriteError.
 */
#include "platform/DiskFiles.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "runtime/Errors.hpp"

namespace vombu::platform {

namespace fs = std::filesystem;

namespace {

void flushOne(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // EINVAL is a file system that has no such operation for this kind of file.
    const bool flushed = descriptor >= 0 && (::fsync(descriptor) == 0 || errno == EINVAL);
    if (descriptor >= 0) ::close(descriptor);
    if (!flushed) throw WriteError(path.string() + ": it cannot be flushed");
}

}  // namespace

// A path that leads outside gives an empty one, which to the callers is a file that does not
// exist.
fs::path DiskFiles::locate(const File& file) const {
    if (!staysInside(file.path)) return {};
    return (file.root == File::Root::app ? appFolder : storageFolder) / file.path;
}

fs::path DiskFiles::locateForWriting(const File& file) const {
    // An empty path would name the storage folder itself, and remove would then delete everything
    // in it.
    if (file.root != File::Root::storage || file.path.empty() || !staysInside(file.path)) {
        throw WriteError(file.path + ": it lies outside storage");
    }
    return locate(file);
}

bool DiskFiles::exists(const File& file) const {
    std::error_code failure;
    return fs::exists(locate(file), failure);
}

std::vector<std::string> DiskFiles::list(const File& folder) const {
    std::vector<std::string> names;
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(locate(folder), failure)) {
        names.push_back(entry.path().filename());
    }
    // The file system gives names in no set order.
    std::ranges::sort(names);
    return names;
}

std::string DiskFiles::read(const File& file, std::size_t maxBytes) const {
    const fs::path path = locate(file);
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(path, failure);
    if (failure) throw LoadError(file.path + ": " + failure.message());
    // Checked before the memory for the bytes is taken.
    if (size > maxBytes) throw LoadError(file.path + ": it is too large");

    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured ends the read early and throws too.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw LoadError(file.path + ": it cannot be read");
    }
    return bytes;
}

void DiskFiles::write(const File& file, std::string_view bytes) {
    const fs::path path = locateForWriting(file);
    std::error_code failure;
    // A failure here needs no check, as the file then cannot be opened and the test below throws.
    fs::create_directories(path.parent_path(), failure);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk may show only now.
    out.close();
    if (!out) throw WriteError(file.path + ": it cannot be written");
}

void DiskFiles::remove(const File& file) {
    std::error_code failure;
    // Removing what is not there is no failure.
    fs::remove_all(locateForWriting(file), failure);
    if (failure) throw WriteError(file.path + ": " + failure.message());
}

void DiskFiles::move(const File& from, const File& to) {
    const fs::path target = locateForWriting(to);
    std::error_code failure;
    fs::create_directories(target.parent_path(), failure);
    // rename sets `failure` anew, so a folder that could not be made shows up as a failed move.
    fs::rename(locateForWriting(from), target, failure);
    if (failure) throw WriteError(to.path + ": " + failure.message());
}

void DiskFiles::flush(const File& folder) {
    const fs::path path = locateForWriting(folder);
    try {
        for (const auto& entry : fs::recursive_directory_iterator(path)) flushOne(entry.path());
    } catch (const fs::filesystem_error& error) {
        throw WriteError(folder.path + ": " + error.code().message());
    }
    // The folder itself comes last, after all that it holds.
    flushOne(path);
}

std::uint64_t DiskFiles::freeSpace() const {
    // Until something is stored there is no storage folder, so ask the nearest one above it.
    fs::path folder = fs::absolute(storageFolder);
    std::error_code failure;
    // With only /a present, /a/b/c leads up to /a. The root has no relative path, which ends the
    // climb.
    while (!fs::exists(folder, failure) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    const fs::space_info space = fs::space(folder, failure);
    return failure ? 0 : space.available;
}

}  // namespace vombu::platform
