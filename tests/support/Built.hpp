#pragma once

#include "bake/support/Disk.hpp"

// What the build has left.
namespace vombu::test {

namespace fs = std::filesystem;
using bake::TemporaryFolder;

fs::path buildFolder();
inline fs::path appFolder() {
    return buildFolder() / "assets";
}
inline fs::path program(const std::string& name) {
    return buildFolder() / "bin" / name;
}
inline fs::path shotsFolder() {
    return buildFolder() / "shots";
}
inline fs::path packFile(const std::string& pack) {
    return buildFolder() / "site/nurseryzip" / (pack + ".zip");
}
// For tests that need nothing baked.
fs::path fontFile();

// Leaves private storage as downloading that one pack would.
void installPack(const std::string& pack, const fs::path& storage);

}  // namespace vombu::test
