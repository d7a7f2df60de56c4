/*
 * Checks how large a bitmap the cache decodes for a picture and how long it keeps it. A test shows
 * one item at a time, which puts all earlier ones out of sight, and then asks for an old item
 * again. Getting the same pointer back means that the bitmap was kept. The test holds on to each
 * bitmap it compares, so a newly decoded one cannot turn up at the old address.
 */
#include <gtest/gtest.h>

#include "bake/art/Painter.hpp"
#include "platform/graphics/BitmapCache.hpp"
#include "support/Built.hpp"

namespace vombu::platform {
namespace {

using Held = std::shared_ptr<const Bitmap>;

struct Bitmaps : testing::Test {
    static constexpr Size screen{320, 160};  // an eighth as high as pictures are baked for
    static constexpr double usualSide = 100;

    // Each is a picture of its own, 800 pixels square.
    DrawItem square(double side = usualSide, Point at = {}, bool scrolls = false) const {
        const Rect area{0, 0, side, side};
        const Matrix place = Matrix::translation(at);
        return {.source = std::make_shared<const Picture>(original),
                .area = area,
                .toScreen = place,
                .bounds = place(area).intersected({0, 0, screen.width, screen.height}),
                .scrolls = scrolls};
    }

    Held show(const DrawItem& item, const BitmapCache::ClipFiles& loaded = {}) {
        cache.prepare({item}, loaded);
        return cache.bitmapFor(item);
    }

    // Asks without preparing, so the question does not count as showing the item. A dropped bitmap
    // comes back as a different object.
    bool stillHolds(const DrawItem& item, const Held& bitmap) {
        return cache.bitmapFor(item) == bitmap;
    }

    Picture original = bake::opaquePicture(800, 800, std::vector<std::uint32_t>(800 * 800), {});
    Font font{test::fontFile()};
    BitmapCache cache{screen, font};
};

// Widths come from halving 800: 80 pixels on screen take 100, and 20 take 25. The order matters,
// as 110 pixels make do with the 100 already decoded. At zoom 20 the original's 800 is the limit,
// while a picture on a page gets exactly its 70.
TEST_F(Bitmaps, AreAsSharpAsTheyAreShownAndNotDecodedAgainForALittleGrowth) {
    DrawItem item = square();
    const auto widthAt = [&](double zoom) {
        item.toScreen = Matrix::between({0, 0, 1, 1}, {0, 0, zoom, zoom});
        return show(item)->width;
    };
    EXPECT_EQ(widthAt(0.8), 100);
    EXPECT_EQ(widthAt(1.1), 100);
    EXPECT_EQ(widthAt(0.2), 25);
    EXPECT_EQ(widthAt(2), 200);
    EXPECT_EQ(widthAt(20), 800);
    EXPECT_EQ(show(square(70, {}, true))->width, 70) << "on a page";
}

TEST_F(Bitmaps, OutOfSightLastUntilTheBudgetRunsOutOrAnotherSceneLoads) {
    constexpr int morePicturesThanFit = 60;
    DisplayList items;
    std::vector<Held> held;
    for (int count = 0; count < morePicturesThanFit; ++count) {
        held.push_back(show(items.emplace_back(square())));
        // Showing the first item after each new one keeps it fresh, which leaves items[1] as the
        // longest unseen.
        show(items.front());
    }
    EXPECT_TRUE(stillHolds(items[0], held[0])) << "seen again and again";
    EXPECT_FALSE(stillHolds(items[1], held[1])) << "the longest unseen";
    EXPECT_TRUE(stillHolds(items[30], held[30]));

    // A different list of loaded files stands for the next scene; only the item shown with it
    // stays.
    show(items.front(), {std::make_shared<ClipFile>()});
    EXPECT_TRUE(stillHolds(items[0], held[0]));
    EXPECT_FALSE(stillHolds(items[30], held[30]));
}

TEST_F(Bitmaps, OfAPageLastOnlyWhileTheyAreNearTheScreen) {
    DrawItem item = square(usualSide, {}, true);
    const Held held = show(item);
    const auto scrollTo = [&](double y) {
        item.toScreen.ty = y;
        item.bounds = {};
        cache.prepare({item}, {});
    };
    // The screen is 160 high, so the item's top is 32 below the lower edge here and 128 below it
    // at 1.8.
    scrollTo(1.2 * screen.height);
    EXPECT_TRUE(stillHolds(item, held));
    scrollTo(1.8 * screen.height);
    EXPECT_FALSE(stillHolds(item, held));
}

}  // namespace
}  // namespace vombu::platform
