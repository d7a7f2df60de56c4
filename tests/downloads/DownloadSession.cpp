/*
 * Sets up a download manager with a scripted server, temporary folders and an offscreen screen,
 * and gives tests the means to drive and inspect it. Trees of paths and bytes describe both the
 * packs served and the files found on disk, so the two can be compared directly.
 */
#include "DownloadSession.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>

#include "common/Sounds.hpp"
#include "platform/ZipArchive.hpp"

namespace vombu::test {

// A missing folder gives an empty tree. Folders with contents appear only through the paths
// beneath them.
Tree treeOf(const fs::path& folder) {
    Tree tree;
    if (!fs::exists(folder)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder);
        // Asked first, because is_directory follows a link and would report its target.
        if (entry.is_symlink()) {
            tree[path] = "link";
        } else if (!entry.is_directory()) {
            tree[path] = bake::readFile(entry);
        } else if (fs::is_empty(entry)) {
            tree[path + "/"];
        }
    }
    return tree;
}

void plant(const fs::path& folder, const Tree& tree) {
    for (const auto& [path, bytes] : tree) {
        // For a path ending in "/", the parent path is the folder itself, so this line alone makes
        // an empty folder.
        fs::create_directories((folder / path).parent_path());
        if (!path.ends_with('/')) bake::writeFile(folder / path, bytes);
    }
}

std::string zipOf(const Tree& files, const Tree& links) {
    constexpr std::size_t worthDeflating =
        1000;  // what is smaller can be found in the zip as it is
    const TemporaryFolder folder;
    zip_t* zip = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
    const auto add = [zip](const Tree& entries, zip_uint32_t type) {
        for (const auto& [path, bytes] : entries) {
            // The buffer is not copied, and libzip reads it only in zip_close, so both trees must
            // live until then.
            const auto index = zip_file_add(
                zip, path.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            // Unix zips keep the file mode in the upper 16 bits, which is what marks an entry as a
            // link.
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
            const bool deflated = bytes.size() > worthDeflating;
            zip_set_file_compression(zip, index, deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
        }
    };
    // Links go in first, so a file whose path runs through a link comes after it in the zip.
    add(links, S_IFLNK);
    add(files, S_IFREG);
    if (zip_close(zip) != 0) throw std::runtime_error(zip_strerror(zip));
    return bake::readFile(folder / "zip");
}

// Members are built in the order the class declares them: folders, server and HTTP client before
// the screen and the manager that use them. The manager exists before this body fills the assets
// and scripts the server, so a download can begin only afterwards.
DownloadSession::DownloadSession(const Circumstances& given)
    : storage(given.storage.empty() ? ownStorage / "storage" : given.storage),
      http(given.stallLimit),
      screen(setup(given)),
      manager(screen.stage(), services(given)) {
    fs::create_symlink(appFolder() / "library.clip", assets / "library.clip");
    screen.stage().loadLibrary(File::inApp("library.clip"));
    bake::writeFile(assets / "filemanager.xml",
                    "<filemanager><fileman fileName='" + pack +
                        "' downloadName='Count the Ducks'/></filemanager>");
    for (const char* site : {"/probe1", "/probe2", "/probe3"}) server.on(site, text("Hello"));
    server.on(selectorPath, text(server.url("/mirror/")));
    server.on(mirrorZip, text(zipOf(packFiles)));
    screen.tick();
}

offscreen::Setup DownloadSession::setup(const Circumstances& given) const {
    return {.size = given.size,
            .device = given.device,
            .assets = assets / "",
            .storage = storage,
            .font = fontFile(),
            .files = given.files ? given.files(assets / "", storage) : nullptr};
}

downloads::Services DownloadSession::services(const Circumstances& given) {
    downloads::Services services{
        .http = http,
        .openZip = platform::openZip,
        .contentServer = server.url("/content"),
        .cloudBucket = server.url("/bucket/"),
        .probeSites = {server.url("/probe1"), server.url("/probe2"), server.url("/probe3")},
        .patience = given.patience};
    // Applied last, so a test can override any of the values above.
    if (given.settings) given.settings(services);
    return services;
}

void DownloadSession::finish() {
    // The panel is tested first, as its button can be looked up only while it exists.
    child.waitUntil([this] { return !manager._MainProgress() || part("OkBtn").visible(); });
}

void DownloadSession::download(const std::string& name) {
    const downloads::PackKind kind = downloads::kindOf(name);
    kind == downloads::PackKind::game ? manager.DownloadFiles(name)
                                      : manager.DownloadFilestory(name, kind);
    finish();
}

// Each look empties the server's log, so requests seen up to here are gone, and a second wait for
// the same path needs a new request.
void DownloadSession::waitForRequest(const std::string& path) {
    child.waitUntil([&] { return std::ranges::count(server.takeRequests(), path) > 0; });
}

Tree DownloadSession::stored() const {
    return treeOf(storage / swfPathString);
}

bool DownloadSession::idle() const {
    return !manager.downstarted() && !manager._MainProgress() &&
           screen.stage().root().children().empty() && screen.stage().runningCount() == 0;
}

}  // namespace vombu::test
