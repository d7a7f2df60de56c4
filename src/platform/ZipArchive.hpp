#pragma once

#include "runtime/world/ZipReader.hpp"

namespace vombu::platform {

// Throws a LoadError if the bytes are no zip archive.
std::unique_ptr<ZipReader> openZip(std::string bytes);

}  // namespace vombu::platform
