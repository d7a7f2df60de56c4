#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vombu::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

// Makes missing folders. The file is whole or as it was, even if the bake is killed meanwhile.
void writeFile(const fs::path& file, std::string_view bytes);

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return folder; }
    fs::path operator/(const fs::path& name) const { return folder / name; }

private:
    fs::path folder;
};

}  // namespace vombu::bake
