#pragma once

#include "runtime/ClipFile.hpp"
#include "runtime/File.hpp"

namespace vombu::shell {

// The same file with the clip extension, whether or not its name had it.
inline File clipFile(File file) {
    if (!file.path.ends_with(clipExtension)) file.path += clipExtension;
    return file;
}

// A clip that the menu file names: a header, background, logo, thumbnail or transition.
inline File menuClipFile(std::string_view path) {
    return clipFile(File::inApp("allswfs") / path);
}

}  // namespace vombu::shell
