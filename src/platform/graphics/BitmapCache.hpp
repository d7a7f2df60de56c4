#pragma once

#include <map>

#include "platform/graphics/Font.hpp"
#include "platform/graphics/Workers.hpp"
#include "runtime/DisplayList.hpp"

namespace vombu::platform {

// Pictures and texts as pixels, at the size this screen needs. Pictures are decoded on other
// threads ahead of their time, and the longest unseen are dropped when memory runs over. Of a
// scrolling page, which may be of any length, only what is near the screen is kept.
class BitmapCache {
public:
    BitmapCache(Size screen, const Font& font);
    ~BitmapCache();

    // Starts on the file's pictures, as far as there is room for them.
    void prefetch(const ClipFile& file);
    // Once a frame, before drawing: starts on what is on the screen or about to slide onto it.
    void prepare(const DisplayList& list);
    // Waits for it if need be. None for a plain colour or a damaged picture.
    std::shared_ptr<const Bitmap> bitmapFor(const DrawItem& item);

private:
    struct Entry;
    using Key = std::weak_ptr<const void>;

    std::shared_ptr<Entry> entryFor(const DrawItem& item);
    std::shared_ptr<Entry> entryFor(const std::shared_ptr<const Picture>& picture, double scale,
                                    bool scrolls = false);
    std::shared_ptr<Entry> entryFor(const std::shared_ptr<const Lettering>& lettering,
                                    double scale);
    std::size_t pixelsHeld() const;
    void trim();

    Size screen;
    const Font& font;
    double usualScale;  // of a picture shown at the size it was baked for
    std::size_t pixelBudget;
    long frame = 0;
    std::map<Key, std::shared_ptr<Entry>, std::owner_less<>> entries;
    Workers workers;
};

}  // namespace vombu::platform
