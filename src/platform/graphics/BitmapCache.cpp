#include "platform/graphics/BitmapCache.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vombu::platform {
namespace {

constexpr double budgetInScreens = 8;
constexpr double lookAhead = 0.4;  // of the screen's height, all round it
// A bitmap is stretched by this much before it is made anew, and then made with room to grow.
constexpr double toleratedStretch = 1.15;
// One larger than the screen would stall a zoom to decode again, so it is stretched further.
constexpr double toleratedBackdropStretch = 1.4;
constexpr double roomToGrow = 1.4;

using PicturePtr = std::shared_ptr<const Picture>;
using LetteringPtr = std::shared_ptr<const Lettering>;

// One core is left for the thread that draws.
int decoderThreads() {
    return std::clamp<int>(std::thread::hardware_concurrency() - 1, 2, 4);
}

std::size_t pixelsOf(const Picture& picture, double scale) {
    return scale * scale * picture.width * picture.height;
}

}  // namespace

struct BitmapCache::Entry {
    // Whoever needs the bitmap first makes it, worker or not; the other waits or moves on.
    void finish() {
        std::call_once(made, [this] {
            sizes.push_back(std::make_shared<Bitmap>(std::exchange(make, nullptr)()));
        });
    }

    double scale = 1;
    std::size_t pixels = 0;
    long lastNeeded = 0;
    bool scrolls = false;
    std::function<Bitmap()> make;
    std::once_flag made;
    std::vector<std::shared_ptr<const Bitmap>> sizes;  // each half the one before
};

BitmapCache::BitmapCache(Size screen, const Font& font)
    : screen(screen),
      font(font),
      usualScale(std::min(1.0, screen.height / Picture::bakedScreenHeight)),
      pixelBudget(budgetInScreens * screen.width * screen.height),
      workers(decoderThreads()) {}

BitmapCache::~BitmapCache() = default;

void BitmapCache::prefetch(const ClipFile& file) {
    trim();
    std::size_t pixels = pixelsHeld();
    for (const Symbol& symbol : file.symbols) {
        const auto* picture = std::get_if<PicturePtr>(&symbol.content);
        if (!picture || entries.contains(*picture)) continue;
        if (pixels + pixelsOf(**picture, usualScale) > pixelBudget) continue;
        pixels += entryFor(*picture, usualScale)->pixels;
    }
}

void BitmapCache::prepare(const DisplayList& list) {
    ++frame;
    const Rect nearby = Rect{0, 0, screen.width, screen.height}.grown(lookAhead * screen.height);
    // What this very frame waits for is started first.
    for (const bool onScreen : {true, false}) {
        for (const DrawItem& item : list) {
            if (item.bounds.empty() == onScreen) continue;
            if (!item.toScreen(item.area).overlaps(nearby)) continue;
            if (const auto entry = entryFor(item)) entry->lastNeeded = frame;
        }
    }
    trim();
}

std::shared_ptr<const Bitmap> BitmapCache::bitmapFor(const DrawItem& item) {
    const auto entry = entryFor(item);
    if (!entry) return nullptr;
    entry->finish();
    auto& sizes = entry->sizes;
    if (sizes.front()->pixels.empty()) return nullptr;

    // Smoothing looks at two pixels each way, so shrinking by more than half would sparkle.
    const double neededWidth = std::max(1.0, item.toScreen.stretch() * item.area.width);
    std::size_t index = 0;
    while (sizes[index]->width > 2 * neededWidth) {
        if (++index == sizes.size())
            sizes.push_back(std::make_shared<Bitmap>(sizes.back()->halved()));
    }
    return sizes[index];
}

std::shared_ptr<BitmapCache::Entry> BitmapCache::entryFor(const DrawItem& item) {
    const double scale = item.toScreen.stretch();
    if (const auto* picture = std::get_if<PicturePtr>(&item.source)) {
        return entryFor(*picture, std::min(1.0, scale * item.area.width / (*picture)->width),
                        item.scrolls);
    }
    const auto* lettering = std::get_if<LetteringPtr>(&item.source);
    return lettering ? entryFor(*lettering, scale) : nullptr;
}

std::shared_ptr<BitmapCache::Entry> BitmapCache::entryFor(const PicturePtr& picture, double scale,
                                                          bool scrolls) {
    auto& entry = entries[picture];
    const bool backdrop =
        entry && static_cast<double>(entry->pixels) > screen.width * screen.height;
    const double stretch = backdrop ? toleratedBackdropStretch : toleratedStretch;
    if (entry && scale <= entry->scale * stretch) return entry;
    if (entry)
        scale = std::max(scale, std::min(1.0, entry->scale * toleratedStretch * toleratedStretch));
    // What is small now may grow to its usual size, but a page keeps the size it has.
    if (!scrolls && scale <= usualScale * toleratedStretch) scale = usualScale;

    entry = std::make_shared<Entry>(scale, pixelsOf(*picture, scale), frame, scrolls);
    entry->make = [source = std::weak_ptr(picture), scale] {
        const auto held = source.lock();
        return held ? Bitmap::decode(*held, scale) : Bitmap();
    };
    workers.add([wanted = std::weak_ptr(entry)] {
        if (const auto held = wanted.lock()) held->finish();
    });
    return entry;
}

// The font is not for other threads, so text is only ever made by the one that draws.
std::shared_ptr<BitmapCache::Entry> BitmapCache::entryFor(const LetteringPtr& lettering,
                                                          double scale) {
    auto& entry = entries[lettering];
    if (entry && scale <= entry->scale) return entry;
    scale *= roomToGrow;
    const Size box = font.measure(*lettering);
    // A text that is larger than the screen is stretched from as many pixels as the screen has.
    const double area = box.width * box.height;
    const double madeAt = std::min(scale, std::sqrt(screen.width * screen.height / area));
    entry = std::make_shared<Entry>(scale, madeAt * madeAt * area, frame);
    entry->make = [this, text = *lettering, madeAt] { return font.render(text, madeAt); };
    return entry;
}

std::size_t BitmapCache::pixelsHeld() const {
    std::size_t pixels = 0;
    for (const auto& [source, entry] : entries) pixels += entry->pixels;
    return pixels;
}

void BitmapCache::trim() {
    std::erase_if(entries, [this](const auto& item) {
        const auto& [source, entry] = item;
        return source.expired() || (entry->scrolls && entry->lastNeeded < frame);
    });
    for (std::size_t pixels = pixelsHeld(); pixels > pixelBudget;) {
        const auto stalest = std::ranges::min_element(
            entries, {}, [](const auto& entry) { return entry.second->lastNeeded; });
        if (stalest->second->lastNeeded == frame) return;
        pixels -= stalest->second->pixels;
        entries.erase(stalest);
    }
}

}  // namespace vombu::platform
