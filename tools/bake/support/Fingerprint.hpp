#pragma once

#include <vector>

#include "bake/support/Cache.hpp"

namespace vombu::bake {

// Changes when any file at or below these paths is written, added or removed. It reads none.
Digest fingerprintOf(const std::vector<fs::path>& paths);

}  // namespace vombu::bake
