#include "kit/games/Belt.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/DisplayList.hpp"
#include "support/Sketch.hpp"

namespace vombu::art::belt {
namespace {

// How far soft edges reach beyond what they soften, and the shadow below a thing.
constexpr double soft = 7, shadow = 14;

struct Shown {
    Rect box, ink;  // in units, about the thing's origin
};

// The thing at the size it is drawn, with its origin in the middle of the screen.
Shown show(const Art& thing) {
    constexpr Size screen{600, 400};
    test::EmptyStage on{screen};
    const Clip clip = on.stage.instantiate(test::sketchFromAssets(thing));
    on.stage.root().addChild(clip);
    clip.setPosition({screen.width / 2, screen.height / 2});
    const Matrix toUnits = Matrix::translation({-screen.width / 2, -screen.height / 2});
    Rect ink;
    for (const DrawItem& item : displayListOf(on.stage.root(), screen)) {
        const Rect area = item.toScreen(item.area);
        ink = ink.empty() ? area : ink.united(area);
    }
    return {toUnits(clip.box()), toUnits(ink)};
}

// The game scales each set by its boxes, so a thing that fell short of the top of its box would
// look shorter than it is against its partner, and one that spilled over would look taller.
TEST(Belt, EveryThingStandsOnItsOriginAndFillsTheHeightOfItsBox) {
    const struct {
        Art (*look)(int);
        Rect box;
    } sets[] = {{tallThing, tallBox},
                {shortThing, shortBox},
                {longThing, longBox},
                {shortLyingThing, shortLyingBox}};
    for (int set = 0; const auto& [look, box] : sets) {
        for (int pair = 1; pair <= pairs; ++pair) {
            SCOPED_TRACE(testing::Message() << "set " << set << ", pair " << pair);
            const auto [shownBox, ink] = show(look(pair));
            EXPECT_EQ(shownBox, box);
            EXPECT_LE(ink.y, box.y - 1);
            EXPECT_GE(ink.y, box.y - soft);
            EXPECT_GE(ink.bottom(), box.bottom() + soft - 1);
            EXPECT_LE(ink.bottom(), box.bottom() + shadow);
            EXPECT_GE(ink.x, box.x - soft - 1);
            EXPECT_LE(ink.right(), box.right() + soft + 1);
        }
        ++set;
    }
}

// So that the child sorts by tallness or length, not by size.
TEST(Belt, AShortThingIsAsWideAsItsTallPartnerAndALongOneMoreThanTwiceAsLongAsItsShortOne) {
    const auto drawnWidth = [](const Art& thing) { return show(thing).ink.width - 2 * soft; };
    for (int pair = 1; pair <= pairs; ++pair) {
        SCOPED_TRACE(pair);
        EXPECT_GE(drawnWidth(shortThing(pair)), drawnWidth(tallThing(pair)) - 1);
        EXPECT_GT(drawnWidth(longThing(pair)), 2 * drawnWidth(shortLyingThing(pair)));
    }
}

TEST(Belt, ThereAreNinePairs) {
    EXPECT_NO_THROW(tallThing(pairs));
    for (const int pair : {0, pairs + 1}) {
        EXPECT_THROW(tallThing(pair), std::out_of_range);
        EXPECT_THROW(shortThing(pair), std::out_of_range);
        EXPECT_THROW(longThing(pair), std::out_of_range);
        EXPECT_THROW(shortLyingThing(pair), std::out_of_range);
    }
}

}  // namespace
}  // namespace vombu::art::belt
