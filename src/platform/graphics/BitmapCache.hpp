#pragma once

#include <map>

#include "platform/graphics/Font.hpp"
#include "platform/graphics/Workers.hpp"
#include "runtime/DisplayList.hpp"

namespace vombu::platform {

// Pictures and texts as pixels, at the size this screen needs. What is on or near the screen is
// always held, and the rest by three rules:
// - A scene may show any of its pictures at any moment. So when one loads, the last one's bitmaps
//   go, and its own are decoded ahead on another thread, as far as the budget allows.
// - A scrolling page may be of any length, so nothing more of it is held.
// - Over the budget, the longest unseen go first.
class BitmapCache {
public:
    using ClipFiles = std::vector<std::shared_ptr<const ClipFile>>;

    BitmapCache(Size screen, const Font& font);
    ~BitmapCache();

    // Before each frame is drawn, with the files that have loaded since the last.
    void prepare(const DisplayList& list, const ClipFiles& loaded);
    // Waits for it if need be. None for a plain colour or a damaged picture.
    std::shared_ptr<const Bitmap> bitmapFor(const DrawItem& item);

private:
    struct Entry;
    using Key = std::weak_ptr<const void>;
    using PicturePtr = std::shared_ptr<const Picture>;

    std::shared_ptr<Entry> entryFor(const DrawItem& item);
    std::shared_ptr<Entry> entryFor(const PicturePtr& picture, const DrawItem& item);
    std::shared_ptr<Entry> entryFor(const std::shared_ptr<const Lettering>& text, double scale);
    std::shared_ptr<Entry> startDecoding(const PicturePtr& picture, double scale, Workers& workers);
    void decodeAhead(const ClipFiles& files);
    void keepToBudget();
    double pixelsHeld() const;

    Size screen;
    const Font& font;
    double usualScale;  // of a picture shown at the size it was baked for
    double pixelBudget;
    long frame = 0;
    std::map<Key, std::shared_ptr<Entry>, std::owner_less<>> entries;
    Workers decoders;
    Workers aheadDecoder{1};  // a large picture takes megabytes more while it is being decoded
};

}  // namespace vombu::platform
