#pragma once

#include <map>

#include "bake/support/Disk.hpp"

namespace vombu::bake {

// The bytes of a zip archive of these files, by their paths in it. They are the same every time.
std::string zipOf(const std::map<std::string, fs::path>& entries);

}  // namespace vombu::bake
