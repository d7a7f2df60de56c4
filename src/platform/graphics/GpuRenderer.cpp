/*
 * Draws the whole display list with SDL's accelerated renderer, two triangles to an item. An
 * item's bitmap comes from the cache and is uploaded as a texture when first drawn, and the
 * texture is kept for as long as the bitmap lives. Fills are drawn without a texture. Pixels and
 * vertex colours are both premultiplied, so textures and fills share one blend mode.
 */
#include "platform/graphics/GpuRenderer.hpp"

#include <SDL.h>

#include <array>

#include "platform/Owned.hpp"
#include "platform/SdlRect.hpp"

namespace vombu::platform {
namespace {

using Gpu = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The source's colour is already multiplied by its alpha, so it is added in full, and only the
// target is weakened.
SDL_BlendMode premultipliedAlpha() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Copies the alpha into all four bytes: 0x80123456 becomes 0x80808080, which is premultiplied
// white at the same alpha.
Bitmap whitened(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) pixel = (pixel >> 24) * 0x01010101;
    return bitmap;
}

class GpuRenderer final : public Renderer {
public:
    GpuRenderer(Gpu gpu, Size screen, const Font& font)
        : Renderer(screen, font), gpu(std::move(gpu)) {}

private:
    // Each is made when first needed, so a bitmap that is never tinted takes no memory for a
    // second one.
    struct Textures {
        Texture plain;
        Texture white;  // for tints, since a vertex colour can only darken
    };

    // The changed areas are ignored, because SDL does not promise that the last frame's pixels
    // survive being presented.
    void redraw(const DisplayList& list, const std::vector<Rect>&) override {
        // A key expires when nobody holds the bitmap any more, and its textures go with it.
        std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
        SDL_RenderSetClipRect(gpu.get(), nullptr);
        SDL_SetRenderDrawColor(gpu.get(), background.red(), background.green(), background.blue(),
                               255);
        SDL_RenderClear(gpu.get());
        for (const DrawItem& item : list) {
            if (!item.bounds.empty()) drawItem(item);
        }
        SDL_RenderPresent(gpu.get());
    }

    void drawItem(const DrawItem& item) {
        const auto bitmap = bitmaps.bitmapFor(item);
        SDL_Texture* texture = bitmap ? textureFor(bitmap, item) : nullptr;
        // A fill goes on without a texture. Anything else that has none is left out of this frame.
        if (!texture && !std::holds_alternative<Colour>(item.source)) return;
        // The corners are in the bitmap's pixels if there is one, and otherwise in the item's own
        // units. The matrix is chosen to match.
        const Rect area = bitmap ? bitmap->rect() : item.area;
        const Matrix toScreen = bitmap ? placeOf(*bitmap, item) : item.toScreen;

        // The texture is multiplied by the vertex colour, so white leaves an untinted picture as
        // it is.
        const Colour colour = colourOf(item).value_or(Colour{0xffffff});
        // Alpha scales every channel, as premultiplied colours need: white at 0.5 gives 127 four
        // times.
        const auto level = [&](int byte) { return static_cast<Uint8>(byte * item.alpha); };
        const auto corner = [&](float u, float v) {
            const Point at = toScreen(Point{area.x + u * area.width, area.y + v * area.height});
            return SDL_Vertex{
                {static_cast<float>(at.x), static_cast<float>(at.y)},
                {level(colour.red()), level(colour.green()), level(colour.blue()), level(255)},
                {u, v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        const SDL_Rect bounds = sdlRectOf(item.bounds);
        // The triangles know only the item's corners, so the clip is what keeps them within its
        // bounds.
        SDL_RenderSetClipRect(gpu.get(), &bounds);
        SDL_RenderGeometry(gpu.get(), texture, corners.data(), corners.size(), triangles.data(),
                           triangles.size());
    }

    SDL_Texture* textureFor(const std::shared_ptr<const Bitmap>& bitmap, const DrawItem& item) {
        Texture& texture = item.tint ? textures[bitmap].white : textures[bitmap].plain;
        if (!texture) texture = item.tint ? upload(whitened(*bitmap)) : upload(*bitmap);
        return texture.get();
    }

    Texture upload(const Bitmap& bitmap) const {
        Texture texture(SDL_CreateTexture(gpu.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.stride());
        SDL_SetTextureBlendMode(texture.get(), premultipliedAlpha());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Declared before the textures so that it is destroyed after them: SDL destroys a renderer's
    // textures along with it, and they would be freed twice.
    Gpu gpu;
    std::map<std::weak_ptr<const Bitmap>, Textures, std::owner_less<>> textures;
};

}  // namespace

std::unique_ptr<Renderer> makeGpuRenderer(SDL_Window* window, Size screen, const Font& font) {
    Gpu gpu(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // The renderer's own blend mode applies to fills, which have no texture to carry one. A driver
    // that refuses it is given up here.
    if (!gpu || SDL_SetRenderDrawBlendMode(gpu.get(), premultipliedAlpha()) != 0) return nullptr;
    return std::make_unique<GpuRenderer>(std::move(gpu), screen, font);
}

}  // namespace vombu::platform
