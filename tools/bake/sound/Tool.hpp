#pragma once

#include <string>
#include <vector>

#include "bake/support/Disk.hpp"

namespace vombu::bake {

using Words = std::vector<std::string>;

// Runs a program from the PATH in `folder` and gives everything it printed. No shell sees the
// words. Throws a BakeError, with what was printed, unless the program reports success.
std::string runTool(const TemporaryFolder& folder, Words command);

}  // namespace vombu::bake
