#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Geometry.hpp"

namespace vombu {
struct Picture;
}

namespace vombu::platform {

// Rows of 0xAARRGGBB pixels, their colours already multiplied by their alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    // Empty if the picture is damaged.
    static Bitmap decode(const Picture& picture, double scale);

    Bitmap halved() const;
    Rect rect() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int stride() const { return width * sizeof(std::uint32_t); }

    int width = 0, height = 0;
    bool opaque = false;
    std::vector<std::uint32_t> pixels;
};

}  // namespace vombu::platform
