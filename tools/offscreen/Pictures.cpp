#include "offscreen/Pictures.hpp"

#include <png.h>

#include <algorithm>

#include "platform/graphics/Compositing.hpp"

namespace vombu::offscreen {

using platform::Bitmap;

void savePng(const Bitmap& picture, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const std::uint32_t pixel : picture.pixels) {
        for (const int shift : {16, 8, 0}) rgb.push_back(pixel >> shift);
    }
    png_image png{
        .version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_RGB, .flags = PNG_IMAGE_FLAG_FAST};
    png.width = picture.width;
    png.height = picture.height;
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr)) {
        throw std::runtime_error(file.string() + ": " + png.message);
    }
}

Bitmap loadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        Bitmap picture(png.width, png.height);
        picture.opaque = true;
        png.format = PNG_FORMAT_BGRA;
        if (png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) return picture;
    }
    throw std::runtime_error(file.string() + ": " + png.message);
}

Bitmap tiled(const std::vector<Bitmap>& pictures, int columns) {
    constexpr int gap = 6;
    constexpr Colour frame{0x33265c};
    int width = 0, height = 0;
    for (const Bitmap& picture : pictures) {
        width = std::max(width, picture.width + gap);
        height = std::max(height, picture.height + gap);
    }
    const int rows = (pictures.size() + columns - 1) / columns;
    Bitmap sheet(columns * width + gap, rows * height + gap);
    paint(sheet, sheet.rect(), {.colour = frame});
    for (int index = 0; const Bitmap& picture : pictures) {
        const int column = index % columns, row = index++ / columns;
        const auto place = Matrix::translation(Point(column * width + gap, row * height + gap));
        paint(sheet, place(picture.rect()), {&picture, place});
    }
    return sheet;
}

}  // namespace vombu::offscreen
