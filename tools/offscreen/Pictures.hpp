#pragma once

#include <filesystem>

#include "platform/graphics/Bitmap.hpp"

namespace vombu::offscreen {

// Makes missing folders, and throws if the file cannot be written.
void savePng(const platform::Bitmap& picture, const std::filesystem::path& file);
platform::Bitmap loadPng(const std::filesystem::path& file);

// The pictures side by side in rows.
platform::Bitmap tiled(const std::vector<platform::Bitmap>& pictures, int columns);

}  // namespace vombu::offscreen
