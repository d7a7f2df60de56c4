#pragma once

#include "platform/graphics/BitmapCache.hpp"
#include "runtime/Stage.hpp"

namespace vombu::platform {

// Keeps a picture of the stage up to date, and does nothing while nothing on it changes.
class Renderer {
public:
    Renderer(Size screen, const Font& font) : screen(screen), bitmaps(screen, font) {}
    virtual ~Renderer() = default;

    // Says whether anything had to be drawn.
    bool draw(Stage& stage);
    bool upToDate(const Stage& stage) const { return valid && stage.revision() == shownRevision; }
    // The next draw is of the whole screen.
    void invalidate() { valid = false; }

protected:
    static constexpr Colour background{0x33265c};

    // `changed` is not empty, and its rectangles may overlap.
    virtual void redraw(const DisplayList& list, const std::vector<Rect>& changed) = 0;

    // The one colour that the item is drawn in, if it is a fill or is tinted.
    static std::optional<Colour> colourOf(const DrawItem& item);

    // Takes the pixels of the item's bitmap to the screen.
    static Matrix placeOf(const Bitmap& bitmap, const DrawItem& item);

    const Size screen;
    BitmapCache bitmaps;

private:
    DisplayList shown;
    DisplayList spare;  // empty, and kept for its memory
    std::uint64_t shownRevision = 0;
    bool valid = false;
};

}  // namespace vombu::platform
