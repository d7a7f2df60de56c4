/*
 * Saves and loads bitmaps as PNG files and lays several out on one sheet.
 */
#include "offscreen/Pictures.hpp"

#include <png.h>

#include "platform/graphics/Compositing.hpp"

namespace vombu::offscreen {

using platform::Bitmap;

void savePng(const Bitmap& picture, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const std::uint32_t pixel : picture.pixels) {
        // The push keeps only the low byte: 0x33265c gives 0x33, 0x26 and 0x5c. The top byte is
        // dropped.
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
    // This first call fills in the size that the bitmap needs. If either call fails, png.message
    // holds the reason for the throw below.
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        Bitmap picture(png.width, png.height);
        picture.opaque = true;
        // On a little-endian machine these bytes form the same pixels that `savePng` takes apart.
        png.format = PNG_FORMAT_BGRA;
        if (png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) return picture;
    }
    throw std::runtime_error(file.string() + ": " + png.message);
}

Bitmap tiled(const std::vector<Bitmap>& pictures, int columns) {
    constexpr double gap = 6;
    constexpr Colour frame{0x33265c};
    std::vector<Matrix> places;
    Rect all;
    // `columns` must be at least 1. With two columns, pictures of 100 by 50 go to (6, 6) and (112,
    // 6), and the next row starts at y = 62, below the tallest picture so far.
    for (Point next{gap, gap}; const Bitmap& picture : pictures) {
        places.push_back(Matrix::translation(next));
        all = all.united(places.back()(picture.rect()).grown(gap));
        const bool rowIsFull = places.size() % columns == 0;
        next = rowIsFull ? Point{gap, all.bottom()} : next + Point{picture.width + gap, 0};
    }
    Bitmap sheet(all.width, all.height);
    paint(sheet, sheet.rect(), {.colour = frame});
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        paint(sheet, sheet.rect(), {&pictures[index], places[index]});
    }
    return sheet;
}

}  // namespace vombu::offscreen
