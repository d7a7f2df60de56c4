#pragma once

#include "bake/art/Drawings.hpp"

namespace vombu::bake {

// A drawing at a sharpness.
struct PictureOrder {
    std::shared_ptr<const Drawing> drawing;
    double pixelsPerUnit = 1;

    // So large that the memory for decoding it matters more than the size of its file.
    bool vast() const;
    Digest digest() const;
};

// Renders the drawing and trims it to its ink. Throws a BakeError if it is faulty or blank.
Picture paintPicture(const PictureOrder& order);

// Compresses rows of 0xRRGGBB pixels into a picture that lies in `area`.
Picture opaquePicture(int width, int height, const std::vector<std::uint32_t>& pixels,
                      const Rect& area);

}  // namespace vombu::bake
