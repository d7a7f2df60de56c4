#include "platform/graphics/BitmapCache.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vombu::platform {
namespace {

// As they were baked. That makes 30 MB on a screen 720 pixels high.
constexpr double budgetInBakedPixels = 23.5e6;
constexpr double lookAhead = 0.4;  // of the screen's height, all round it
// A picture is stretched by this much before it is decoded anew. One that is larger than the screen
// would stall a zoom for that, so it is stretched further.
constexpr double toleratedStretch = 1.15;
constexpr double toleratedBackdropStretch = 1.4;
// What has grown once will grow again.
constexpr double roomToGrow = 1.4;

double pixelsOf(const Picture& picture, double scale = 1) {
    return scale * scale * picture.width * picture.height;
}

}  // namespace

struct BitmapCache::Entry {
    Entry(double scale, double pixels, long frame)
        : scale(scale), pixels(pixels), lastNeeded(frame) {}

    // Whoever needs the bitmap first makes it, worker or not; the other waits or moves on.
    void finish() {
        std::call_once(made, [this] {
            sizes.push_back(std::make_shared<Bitmap>(std::exchange(make, nullptr)()));
        });
    }

    double scale;
    double pixels;
    long lastNeeded;
    std::function<Bitmap()> make;
    std::once_flag made;
    std::vector<std::shared_ptr<const Bitmap>> sizes;  // each half the one before
};

BitmapCache::BitmapCache(Size screen, const Font& font)
    : screen(screen),
      font(font),
      usualScale(std::min(1.0, screen.height / Picture::bakedScreenHeight)),
      pixelBudget(budgetInBakedPixels * usualScale * usualScale) {}

BitmapCache::~BitmapCache() = default;

void BitmapCache::prepare(const DisplayList& list, const ClipFiles& loaded) {
    ++frame;
    std::erase_if(entries, [](const auto& held) { return held.first.expired(); });
    const Rect nearby = Rect{0, 0, screen.width, screen.height}.grown(lookAhead * screen.height);
    // What this very frame waits for is started first.
    for (const bool onScreen : {true, false}) {
        for (const DrawItem& item : list) {
            if (item.bounds.empty() == onScreen) continue;
            if (!item.toScreen(item.area).overlaps(nearby)) continue;
            if (const auto entry = entryFor(item)) entry->lastNeeded = frame;
        }
    }

    const bool page = std::ranges::any_of(list, &DrawItem::scrolls);
    if (page || !loaded.empty()) {
        std::erase_if(entries, [&](const auto& held) { return held.second->lastNeeded < frame; });
    }
    if (!page) decodeAhead(loaded);
    keepToBudget();

    // The decoders work from the back of the scene, so this thread lends a hand from the front.
    for (std::size_t index = list.size(); index-- > 0;) {
        if (!list[index].bounds.empty()) bitmapFor(list[index]);
    }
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
        if (++index == sizes.size()) {
            sizes.push_back(std::make_shared<Bitmap>(sizes.back()->halved()));
        }
    }
    return sizes[index];
}

std::shared_ptr<BitmapCache::Entry> BitmapCache::entryFor(const DrawItem& item) {
    if (const auto* picture = std::get_if<PicturePtr>(&item.source)) {
        return entryFor(*picture, item);
    }
    const auto* text = std::get_if<std::shared_ptr<const Lettering>>(&item.source);
    return text ? entryFor(*text, item.toScreen.stretch()) : nullptr;
}

std::shared_ptr<BitmapCache::Entry> BitmapCache::entryFor(const PicturePtr& picture,
                                                          const DrawItem& item) {
    const double needed = std::min(1.0, item.toScreen.stretch() * item.area.width / picture->width);
    const auto held = entries.find(picture);
    if (held == entries.end()) {
        // What is small now may grow to its usual size, but a page keeps the size it has.
        const bool usual = !item.scrolls && needed <= usualScale * toleratedStretch;
        return startDecoding(picture, usual ? usualScale : needed, decoders);
    }
    const Entry& entry = *held->second;
    const bool backdrop = entry.pixels > screen.width * screen.height;
    if (needed <= entry.scale * (backdrop ? toleratedBackdropStretch : toleratedStretch)) {
        return held->second;
    }
    return startDecoding(picture, std::clamp(entry.scale * roomToGrow, needed, 1.0), decoders);
}

// The font is not for other threads, so text is only ever made by the one that draws.
std::shared_ptr<BitmapCache::Entry> BitmapCache::entryFor(
    const std::shared_ptr<const Lettering>& text, double scale) {
    auto& entry = entries[text];
    if (entry && scale <= entry->scale) return entry;
    scale *= roomToGrow;
    const Size box = font.measure(*text);
    // A text that is larger than the screen is stretched from as many pixels as the screen has.
    const double area = box.width * box.height;
    const double madeAt = std::min(scale, std::sqrt(screen.width * screen.height / area));
    entry = std::make_shared<Entry>(scale, madeAt * madeAt * area, frame);
    entry->make = [this, text = *text, madeAt] { return font.render(text, madeAt); };
    return entry;
}

std::shared_ptr<BitmapCache::Entry> BitmapCache::startDecoding(const PicturePtr& picture,
                                                               double scale, Workers& workers) {
    auto entry = std::make_shared<Entry>(scale, pixelsOf(*picture, scale), frame);
    entry->make = [source = std::weak_ptr(picture), scale] {
        const auto held = source.lock();
        return held ? Bitmap::decode(*held, scale) : Bitmap();
    };
    workers.add([wanted = std::weak_ptr(entry)] {
        if (const auto held = wanted.lock()) held->finish();
    });
    return entries[picture] = std::move(entry);
}

// The largest first: a small picture that is not ready in time costs its frame little.
void BitmapCache::decodeAhead(const ClipFiles& files) {
    std::vector<PicturePtr> pictures;
    for (const auto& file : files) {
        for (const Symbol& symbol : file->symbols) {
            const auto* picture = std::get_if<PicturePtr>(&symbol.content);
            if (picture && !entries.contains(*picture)) pictures.push_back(*picture);
        }
    }
    std::ranges::stable_sort(pictures, std::greater(),
                             [](const PicturePtr& picture) { return pixelsOf(*picture); });
    double room = pixelBudget - pixelsHeld();
    for (const PicturePtr& picture : pictures) {
        if (pixelsOf(*picture, usualScale) > room) continue;
        room -= startDecoding(picture, usualScale, aheadDecoder)->pixels;
    }
}

void BitmapCache::keepToBudget() {
    while (pixelsHeld() > pixelBudget) {
        const auto stalest = std::ranges::min_element(entries, {}, [](const auto& held) {
            return std::pair(held.second->lastNeeded, held.second->pixels);
        });
        if (stalest->second->lastNeeded == frame) return;
        entries.erase(stalest);
    }
}

double BitmapCache::pixelsHeld() const {
    double pixels = 0;
    for (const auto& [source, entry] : entries) pixels += entry->pixels;
    return pixels;
}

}  // namespace vombu::platform
