/*
 * Turns an SVG drawing into a WebP picture, with a coarse bitmap of where it can be felt.
 * paintPicture renders the whole view box onto a Canvas, finds the ink, cuts it out, gives clear
 * pixels a nearby colour and only then compresses. Colours are multiplied by alpha up to cutOut
 * and plain after it, so the steps cannot change places. opaquePicture needs only the compression.
 */
#include "bake/art/Painter.hpp"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>

#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

constexpr std::string_view painterVersion = "2";  // raise it to have every picture painted anew
constexpr float quality = 90;
constexpr double vastPixels = 1e6;
constexpr int margin = 2;         // clear pixels around a cut-out, which smoothing needs
constexpr int faintestFelt = 24;  // of 255: the far end of a shadow takes no press

// 0xAARRGGBB pixels; outside them all is clear.
struct Canvas {
    Canvas(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    // Unchecked, unlike get(): the caller must stay within the canvas.
    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t get(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : 0;
    }
    int alpha(int x, int y) const { return get(x, y) >> 24; }

    void forEach(const auto& visit) const {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) visit(x, y);
        }
    }

    int width, height;
    std::vector<std::uint32_t> pixels;
};

Rect boundsOf(const Canvas& canvas) {
    return {0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
}

// Cairo draws straight into the canvas's own memory, whose zeros are the clear background, and
// leaves colours multiplied by alpha. A failure to parse and a failure to render end in the same
// throw, after all that was made has been released.
Canvas render(const Drawing& drawing, double pixelsPerUnit) {
    Canvas canvas(std::ceil(drawing.viewBox.width * pixelsPerUnit),
                  std::ceil(drawing.viewBox.height * pixelsPerUnit));
    GError* error = nullptr;
    if (RsvgHandle* svg = rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error)) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(canvas.pixels.data()), CAIRO_FORMAT_ARGB32,
            canvas.width, canvas.height, canvas.width * sizeof(std::uint32_t));
        cairo_t* context = cairo_create(surface);
        const Rect bounds = boundsOf(canvas);
        const RsvgRectangle viewport{0, 0, bounds.width, bounds.height};
        rsvg_handle_render_document(svg, context, &viewport, &error);
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        g_object_unref(svg);
    }
    if (!error) return canvas;
    // Copied, since g_error_free takes the message with it.
    const std::string problem = error->message;
    g_error_free(error);
    throw BakeError(drawing.name, problem);
}

// Right and bottom lie one past the last inked pixel: a lone pixel at (3, 5) gives {3, 5, 1, 1}. A
// blank canvas gives a negative width and height, which paintPicture's test for emptiness is there
// to catch.
Rect inkOf(const Canvas& canvas) {
    double left = canvas.width, top = canvas.height, right = 0, bottom = 0;
    canvas.forEach([&](int x, int y) {
        if (canvas.alpha(x, y) == 0) return;
        left = std::min<double>(left, x);
        top = std::min<double>(top, y);
        right = std::max<double>(right, x + 1);
        bottom = std::max<double>(bottom, y + 1);
    });
    return {left, top, right - left, bottom - top};
}

// WebP wants colours that are not multiplied by alpha. Red 64 at alpha 128 becomes 64 * 255 / 128
// = 127. The cap at 255 keeps a level from spilling into the next channel.
std::uint32_t unmultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto level = [&](int shift) {
        return std::min((pixel >> shift & 255) * 255 / alpha, 255U) << shift;
    };
    return alpha << 24 | level(16) | level(8) | level(0);
}

// The area may reach past the canvas, as a margin does when the ink touches the edge; get() gives
// clear pixels there.
Canvas cutOut(const Canvas& from, const Rect& area) {
    Canvas to(area.width, area.height);
    to.forEach([&](int x, int y) { to.at(x, y) = unmultiplied(from.get(x + area.x, y + area.y)); });
    return to;
}

// Weighted by alpha, so clear pixels count for nothing, whatever colour they carry. The result
// itself has alpha 0.
std::uint32_t meanColourOf(const Canvas& canvas) {
    std::uint64_t weight = 0, sums[3] = {};
    for (const std::uint32_t pixel : canvas.pixels) {
        weight += pixel >> 24;
        for (const int byte : {0, 1, 2}) sums[byte] += (pixel >> 24) * (pixel >> 8 * byte & 255);
    }
    if (weight == 0) return 0;
    return sums[2] / weight << 16 | sums[1] / weight << 8 | sums[0] / weight;
}

// Compression and scaling mix clear pixels into the edge, so they must not be black.
void spreadColours(Canvas& canvas) {
    constexpr int reach = 6;
    for (int pass = 0; pass < reach; ++pass) {
        // Read from a copy, so that each pass carries the colours just one pixel further out.
        const Canvas before = canvas;
        canvas.forEach([&](int x, int y) {
            if (before.get(x, y) != 0) return;
            // Alpha is the top byte, so the greatest neighbour is the most opaque one. Masking
            // keeps its colour but leaves this pixel clear.
            canvas.at(x, y) = 0xffffff & std::max({before.get(x - 1, y), before.get(x + 1, y),
                                                   before.get(x, y - 1), before.get(x, y + 1)});
        });
    }
    // The encoder gives a whole run of clear blocks the colour of its first, however far off.
    const std::uint32_t usual = meanColourOf(canvas);
    std::ranges::replace(canvas.pixels, 0U, usual);
}

std::string coverageOf(const Canvas& canvas) {
    const int columns = Picture::cells(canvas.width);
    // One bit for each cell, row by row, lowest bit first: cell 10 is bit 2 of byte 1. A single
    // pixel of enough alpha sets the bit for its whole cell.
    std::string bits((columns * Picture::cells(canvas.height) + 7) / 8, '\0');
    canvas.forEach([&](int x, int y) {
        const int cell = y / Picture::cellSize * columns + x / Picture::cellSize;
        if (canvas.alpha(x, y) >= faintestFelt) bits[cell / 8] |= 1 << cell % 8;
    });
    return bits;
}

// At its least effort WebP keeps transparency as a palette, which is decoded in one byte of scratch
// memory for each pixel and not in four.
enum class Effort { least = 0, usual = 4 };

std::string compress(Canvas& canvas, const std::string& name, Effort effort = Effort::usual) {
    WebPConfig config;
    WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality);
    config.method = static_cast<int>(effort);
    config.use_sharp_yuv = 1;
    WebPMemoryWriter output;
    WebPMemoryWriterInit(&output);
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = canvas.width;
    picture.height = canvas.height;
    picture.argb = canvas.pixels.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &output;

    const bool encoded = WebPEncode(&config, &picture);
    // Copied before the writer is cleared, and the throw waits until both are released. The canvas
    // keeps its pixels, which the picture only borrows.
    std::string webp(output.mem, output.mem + output.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&output);
    if (!encoded) throw BakeError(name, "it cannot be compressed");
    return webp;
}

}  // namespace

// Counts the pixels of the whole view box, before any trimming: 600 by 500 units at 2 pixels per
// unit make 1.2 million, which is vast.
bool PictureOrder::vast() const {
    const Rect& box = drawing->viewBox;
    return box.width * box.height * pixelsPerUnit * pixelsPerUnit > vastPixels;
}

Digest PictureOrder::digest() const {
    // Being vast can change how a picture is compressed, so it is part of the digest.
    const std::string_view kind = vast() ? "vast picture" : "picture";
    return digestOf({kind, painterVersion, drawing->digest, std::to_string(pixelsPerUnit)});
}

Picture paintPicture(const PictureOrder& order) {
    const Drawing& drawing = *order.drawing;
    const Canvas whole = render(drawing, order.pixelsPerUnit);
    const Rect ink = inkOf(whole);
    if (ink.empty()) throw BakeError(drawing.name, "it draws nothing");

    const bool opaque =
        std::ranges::all_of(whole.pixels, [](auto pixel) { return pixel >> 24 == 255; });
    // An opaque canvas has no soft edge to protect, and a margin would only bring clear pixels
    // into it.
    const Rect kept = opaque ? ink : ink.grown(margin);
    Canvas canvas = cutOut(whole, kept);
    if (!opaque) spreadColours(canvas);
    // From pixels to the view box, then to the pivot as origin. For a view box of 100 by 50 at (0,
    // 0), drawn 200 by 100 with its pivot at (50, 25), pixel (100, 50) lands on (0, 0).
    const Matrix toSymbol = Matrix::translation(Point{} - drawing.pivot) *
                            Matrix::between(boundsOf(whole), drawing.viewBox);
    std::string coverage = opaque ? "" : coverageOf(canvas);
    const Effort effort = order.vast() && !opaque ? Effort::least : Effort::usual;
    return {compress(canvas, drawing.name, effort), canvas.width, canvas.height, toSymbol(kept),
            std::move(coverage)};
}

// `pixels` must hold no more than width * height entries, since they are written into a canvas of
// that size. Whatever their top byte held, it becomes 255.
Picture opaquePicture(int width, int height, const std::vector<std::uint32_t>& pixels,
                      const Rect& area) {
    Canvas canvas(width, height);
    std::ranges::transform(pixels, canvas.pixels.begin(),
                           [](std::uint32_t pixel) { return pixel | 0xff000000; });
    return {compress(canvas, "a flattened symbol"), width, height, area};
}

}  // namespace vombu::bake
