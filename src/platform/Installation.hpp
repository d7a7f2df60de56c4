#pragma once

#include <filesystem>

namespace vombu::platform {

// "assets" or "site": beside bin/ in the build folder, and in share/vombu/ once installed.
inline std::filesystem::path besideProgram(const char* folder) {
    namespace fs = std::filesystem;
    std::error_code unknown;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path();
    const fs::path installed = prefix / "share/vombu" / folder;
    return fs::exists(installed, unknown) ? installed : prefix / folder;
}

}  // namespace vombu::platform
