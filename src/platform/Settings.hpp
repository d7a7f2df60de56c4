#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "runtime/world/Device.hpp"

namespace vombu::platform {

enum class Drawing { automatic, gpu, software };

struct Settings {
    std::optional<Size> size;  // the whole display if none
    Device::System device = Device::System::desktop;
    Drawing renderer = Drawing::automatic;
    std::filesystem::path storage;
    std::filesystem::path assets;
    // Scheme and host.
    std::string contentServer;
    std::string cloudBucket;
    std::vector<std::string> probeSites;
    std::uint64_t seed = 0;
    std::string analyticsKey;
};

// From the command line, then the environment. If the program is not to start (--help, a bad
// option, no app folder) this says why and gives its exit status instead.
std::variant<Settings, int> readSettings(const std::string& description, int argc, char** argv);

}  // namespace vombu::platform
