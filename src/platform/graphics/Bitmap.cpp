/*
 * Decodes WebP pictures at a chosen scale and halves finished bitmaps, for drawing at smaller
 * sizes.
 */
#include "platform/graphics/Bitmap.hpp"

#include <webp/decode.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/graphics/Compositing.hpp"
#include "runtime/ClipFile.hpp"

namespace vombu::platform {

static_assert(std::endian::native == std::endian::little, "pixels are decoded as B, G, R, A bytes");

Bitmap Bitmap::decode(const Picture& picture, double scale) {
    // A side never drops to 0: 3 pixels at a scale of 0.1 round to 0 and are raised to 1.
    const auto scaled = [scale](int side) { return std::max<int>(1, std::lround(side * scale)); };
    Bitmap bitmap(scaled(picture.width), scaled(picture.height));

    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_scaling = bitmap.width != picture.width || bitmap.height != picture.height;
    config.options.scaled_width = bitmap.width;
    config.options.scaled_height = bitmap.height;
    // This mode multiplies the colours by alpha, as Bitmap requires.
    config.output.colorspace = MODE_bgrA;
    // libwebp writes straight into the bitmap's own pixels, so there is no buffer of its to free.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.stride(),
                            bitmap.pixels.size() * sizeof(std::uint32_t)};
    const auto* webp = reinterpret_cast<const std::uint8_t*>(picture.webp.data());
    if (WebPDecode(webp, picture.webp.size(), &config) != VP8_STATUS_OK) return {};
    bitmap.opaque = !config.input.has_alpha;
    return bitmap;
}

Bitmap Bitmap::halved() const {
    // Odd sides round up, so 5 becomes 3 and 1 stays 1; the matrix fits the whole picture to that
    // size.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    half.opaque = opaque;
    paint(half, half.rect(), {.bitmap = this, .toTarget = Matrix::between(rect(), half.rect())});
    return half;
}

}  // namespace vombu::platform
