#pragma once

#include "downloads/PackName.hpp"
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

// A game's or a rhyme's clip in a downloaded pack.
inline File storedClipFile(std::string_view pack, std::string_view name) {
    return clipFile(downloads::packFolder(pack) / downloads::clipFolderName / name);
}

}  // namespace vombu::shell
