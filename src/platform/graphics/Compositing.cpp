/*
 * Blends bitmaps and plain colours onto a canvas with pixman, and splits overlapping rectangles
 * into separate ones. paint() wraps the target, the source and a mask as pixman images for the
 * length of one call, and nothing is kept between calls. Colours are premultiplied, and the
 * operator lays the source over what is already there.
 */
#include "platform/graphics/Compositing.hpp"

#include <pixman.h>

#include <span>

#include "platform/Owned.hpp"

namespace vombu::platform {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

// The image borrows the canvas's pixels rather than copying them, so they must outlive it. In the
// opaque format the alpha byte is ignored and read as full.
Image imageOf(const Canvas& canvas) {
    return Image(pixman_image_create_bits(canvas.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                          canvas.width, canvas.height, canvas.pixels,
                                          canvas.stride));
}

// Multiplying by 257 stretches a byte to 16 bits, as 255 * 257 = 65535. Each channel is multiplied
// by alpha as well, since pixman expects that: full red at alpha 0.5 becomes 32767.
Image solid(Colour colour, double alpha) {
    const auto level = [alpha](int byte) { return static_cast<std::uint16_t>(byte * 257 * alpha); };
    const pixman_color_t value{level(colour.red()), level(colour.green()), level(colour.blue()),
                               level(255)};
    return Image(pixman_image_create_solid_fill(&value));
}

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

// An opaque, upright picture gets hard edges, so that backdrops and tiles leave no seam.
std::optional<Rect> hardEdges(const Paint& paint) {
    if (!paint.bitmap->opaque || !isUpright(paint.toTarget)) return std::nullopt;
    return paint.toTarget(paint.bitmap->rect()).rounded();
}

// None if the bitmap is too small or too far away for the library's fixed-point numbers.
Image transformed(const Paint& paint, Point origin) {
    // Pixman goes from each target pixel back to the source, hence the inverse. Counting from
    // `origin` keeps the offsets small.
    const auto back = (Matrix::translation(Point{} - origin) * paint.toTarget).inverse();
    if (!back) return nullptr;
    const pixman_f_transform exact{
        {{back->a, back->c, back->tx}, {back->b, back->d, back->ty}, {0, 0, 1}}};
    pixman_transform fixed;
    // Fails when a number does not fit 16.16 fixed point, as when a bitmap is shrunk 40,000 times.
    if (!pixman_transform_from_pixman_f_transform(&fixed, &exact)) return nullptr;

    // The library takes the same kind of image to read from as to write to.
    Image image = imageOf(const_cast<Bitmap&>(*paint.bitmap));
    pixman_image_set_transform(image.get(), &fixed);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Smoothing would otherwise mix the outermost pixels with transparency. The padding has no
    // end, so paint() must clip to the hard edges.
    if (hardEdges(paint)) pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

// `origin` is the target pixel where source and mask have their (0, 0). With an origin of (100,
// 40), an area at (110, 50) reads from (10, 10).
void composite(const Canvas& target, const Rect& area, const Image& source, const Image& mask,
               Point origin) {
    const Point offset = Point{area.x, area.y} - origin;
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), imageOf(target).get(),
                             offset.x, offset.y, offset.x, offset.y, area.x, area.y, area.width,
                             area.height);
}

}  // namespace

std::optional<Rect> Paint::solidArea() const {
    return bitmap && alpha == 1 ? hardEdges(*this) : std::nullopt;
}

void paint(const Canvas& target, const Rect& area, const Paint& paint) {
    if (!paint.bitmap) {
        return composite(target, area, solid(paint.colour.value_or(Colour{}), paint.alpha), {}, {});
    }
    const Rect whole{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    // The origin depends on the bitmap and the target but not on `area`. Otherwise the fixed-point
    // rounding would differ between neighbouring areas, and a join could show.
    const Rect reach = paint.toTarget(paint.bitmap->rect()).intersected(whole).rounded();
    const Point origin{reach.x, reach.y};
    const Image image = transformed(paint, origin);
    if (!image) return;
    const Rect painted = area.intersected(hardEdges(paint).value_or(area));
    // The bitmap serves as the mask here, so only its alpha counts.
    if (paint.colour) {
        composite(target, painted, solid(*paint.colour, paint.alpha), image, origin);
    } else {
        composite(target, painted, image, paint.alpha < 1 ? solid({}, paint.alpha) : nullptr,
                  origin);
    }
}

std::vector<Rect> withoutOverlaps(const std::vector<Rect>& areas) {
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(areas.size());
    for (const Rect& area : areas) {
        boxes.push_back({static_cast<int>(area.x), static_cast<int>(area.y),
                         static_cast<int>(area.right()), static_cast<int>(area.bottom())});
    }
    // The region turns the boxes into bands. Two 10 by 10 squares at (0, 0) and (5, 5) come out as
    // 10 by 5 at (0, 0), 15 by 5 at (0, 5) and 10 by 5 at (5, 10).
    pixman_region32_t region;
    pixman_region32_init_rects(&region, boxes.data(), boxes.size());

    int count = 0;
    const pixman_box32_t* first = pixman_region32_rectangles(&region, &count);
    std::vector<Rect> rects;
    rects.reserve(count);
    for (const pixman_box32_t& box : std::span(first, count)) {
        const double left = box.x1, top = box.y1;
        rects.push_back({left, top, box.x2 - left, box.y2 - top});
    }
    // `first` points into the region, so this has to wait until the boxes are copied.
    pixman_region32_fini(&region);
    return rects;
}

}  // namespace vombu::platform
