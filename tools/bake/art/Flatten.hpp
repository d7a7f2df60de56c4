#pragma once

#include "runtime/ClipFile.hpp"

namespace vombu::bake {

// Replaces a masked symbol by an opaque picture of what its mask shows, drawn by the app's own
// renderer, and empties the symbols that only it used.
void flatten(ClipFile& file, std::size_t symbol, double pixelsPerUnit);

}  // namespace vombu::bake
