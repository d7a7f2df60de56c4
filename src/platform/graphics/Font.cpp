/*
 * Measures text and draws it into bitmaps with SDL_ttf. Two copies of the face are open: one stays
 * at a fixed size for measuring, while the other changes size and outline with each rendering. So
 * measuring never depends on what was drawn last, but two renderings must not run at once.
 * Rendering starts from the measured box, then paints every line's shape in the outline colour and
 * again in the text colour.
 */
#include "platform/graphics/Font.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Owned.hpp"
#include "platform/graphics/Compositing.hpp"
#include "runtime/Errors.hpp"

namespace vombu::platform {
namespace {

// Shares of the format's size.
constexpr double lineHeight = 1.25;
// From the top of a line down to its baseline.
constexpr double baseline = 0.98;
constexpr double sideMargin = 0.04;

// Widths come in whole pixels, so a large size keeps the error small: one pixel is 1/256 of the
// size.
constexpr int measuringSize = 256;
constexpr double maxGlyphSize = 512;
constexpr double maxBitmapSide = 4096;

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face openFace(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), measuringSize));
    if (!face) throw LoadError(file.string() + ": " + TTF_GetError());
    // Hinting would fit the glyphs to the pixel grid differently at each size, and widths measured
    // at one size would not hold at another.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// Blank lines between others are kept, but a newline at the very end adds none. An empty text has
// no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::erase(line, '\r');
        lines.push_back(line);
    }
    return lines;
}

// Only its alpha matters.
Bitmap shapeOf(TTF_Font* face, const std::string& line) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
    // The library gives no surface for a line without width. Such a line stays blank in render(),
    // which still moves down past it.
    if (!surface) return {};
    Bitmap shape(surface->w, surface->h);
    SDL_ConvertPixels(shape.width, shape.height, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_ARGB8888, shape.pixels.data(),
                      shape.stride());
    return shape;
}

}  // namespace

// The order of the members matters: the library starts before a face is opened, and stops after
// both are closed.
struct Font::Faces {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    Face measuring, drawing;
};

Font::Font(const std::filesystem::path& file) : faces(std::make_unique<Faces>()) {
    faces->measuring = openFace(file);
    faces->drawing = openFace(file);
}

// Defined here because deleting Faces needs its full definition.
Font::~Font() = default;

Size Font::measure(const Lettering& lettering) const {
    const auto lines = linesOf(lettering.text);
    int widest = 0;
    for (const std::string& line : lines) {
        int width = 0;
        TTF_SizeUTF8(faces->measuring.get(), line.c_str(), &width, nullptr);
        widest = std::max(widest, width);
    }
    const TextFormat& format = lettering.format;
    // For example, a widest line of 512 at size 20 without an outline gives (2 + 0.08) * 20 = 41.6
    // units.
    const double width = static_cast<double>(widest) / measuringSize + 2 * sideMargin;
    return {width * format.size + 2 * format.outlineWidth,
            lineHeight * lines.size() * format.size + 2 * format.outlineWidth};
}

Bitmap Font::render(const Lettering& lettering, double scale) const {
    const TextFormat& format = lettering.format;
    const Size box = measure(lettering);
    scale = std::min(
        {scale, maxGlyphSize / format.size, maxBitmapSide / box.width, maxBitmapSide / box.height});
    // The face is set to a whole size, and the scale is then adapted so that box and glyphs still
    // agree. Size 20 at scale 1.33 becomes 27, and the scale 1.35.
    const int size = std::ceil(format.size * scale);
    scale = size / format.size;
    Bitmap bitmap(std::ceil(box.width * scale), std::ceil(box.height * scale));

    TTF_Font* face = faces->drawing.get();
    TTF_SetFontSize(face, size);
    const int ascent = TTF_FontAscent(face);
    const double border = format.outlineWidth * scale;
    const auto draw = [&](Colour colour, int outline) {
        TTF_SetFontOutline(face, outline);
        // An outlined shape is larger by `outline` on every side. Starting that much further left
        // and higher puts the glyphs of both passes in the same place.
        const double margin = sideMargin * size + border - outline;
        double top = border + baseline * size - ascent - outline;
        for (const std::string& line : linesOf(lettering.text)) {
            const Bitmap shape = shapeOf(face, line);
            const double slack = bitmap.width - shape.width - 2 * margin;
            const Point at{std::round(margin + slack * shareToTheLeft(format.align)),
                           std::round(top)};
            if (shape.width > 0) {
                paint(bitmap, bitmap.rect(), {&shape, Matrix::translation(at), colour});
            }
            top += lineHeight * size;
        }
    };
    // The outline goes first, as the text covers its inner part. It is at least one pixel wide, so
    // a border of 0.3 does not vanish.
    if (border > 0) draw(format.outline, std::max<int>(1, std::lround(border)));
    draw(format.colour, 0);
    return bitmap;
}

}  // namespace vombu::platform
