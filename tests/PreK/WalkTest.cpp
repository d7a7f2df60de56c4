/*
 * Steps a Walk by hand, one frame's calls at a time, over three scrolling tiles and a few items
 * drawn for the purpose. The settings come from three counting games, so the joins and rows
 * asserted here follow those games' own numbers. Within a frame the tiles are moved before they
 * are wrapped, and an item is put in the pool and taken before it is moved, recycled or released.
 */
#include "PreK/Walk.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "PreK/CountingWalks.hpp"
#include "support/Sketch.hpp"

namespace vombu::PreK {
namespace {

using namespace art;

// The walks of the games themselves; the rows and the items' size do not matter here.
constexpr const Walk::Settings& eggs = walks::springWood;
constexpr const Walk::Settings& fruit = walks::orchard;
constexpr const Walk::Settings& balloons = walks::snowyLane;

// Three tiles with their origins at their top-left corners, and items 60 across about their
// middles.
struct Walking : test::EmptyStage {
    explicit Walking(Size size, double tileWidth = 1600) : EmptyStage(size), screen(stage) {
        const Art root;
        for (const char* name : {"bg1", "bg2", "bg3"}) {
            root.add(name, rectangle({0, 0, tileWidth, 640}, {0x88cc88}));
        }
        for (int number = 1; number <= 6; ++number) {
            root.add("item" + std::to_string(number), rectangle(Rect::centred(60, 60), {0xcc3333}));
        }
        shown = show(root);
    }

    Walk walk(const Walk::Settings& settings) {
        Walk walking(screen, {shown["bg1"], shown["bg2"], shown["bg3"]}, settings,
                     [](const Clip&) {});
        return walking;
    }

    Screen screen;
    Clip shown;
};

// Counts the call that brings the item as well, so counts start at 1. A result of 0 means that 999
// frames brought nothing.
int framesToTheNextItem(Walk& walk) {
    for (int frame = 1; frame < 1000; ++frame) {
        if (walk.countDown()) return frame;
    }
    return 0;
}

TEST(Walk, AnItemComesAfterEachStretchOfWalkInWholePixels) {
    struct Case {
        double width, speed;
        unsigned frequency;
        int frames;
    };
    // The frames can be checked as width over frequency, walked in whole pixels. 1140 / 2 is 570,
    // which 43 steps of 13 leave at 559 and the 44th passes. At 15.6 the 36 frames fit a step of
    // 16, for 36 times 15.6 is only 561.6. 1140 / 3 is 380, and 39 frames at 10 show that the
    // stretch must be passed and not just reached. On the narrow screen 1024 / 3 is about 341,
    // which takes 38 steps of 9, not of 10.
    for (const auto& [width, speed, frequency, frames] :
         {Case{1140, 13, 2, 44}, Case{1140, 15.6, 2, 36}, Case{1140, 10, 3, 39},
          Case{1140, 20, 3, 20}, Case{1024, 10, 3, 38}}) {
        SCOPED_TRACE(std::to_string(width) + " wide at " + std::to_string(speed));
        Walking walking({width, 640});
        Walk::Settings settings = eggs;
        settings.speed = speed;
        settings.entryFrequency = frequency;
        Walk walk = walking.walk(settings);
        EXPECT_EQ(framesToTheNextItem(walk), frames);
        // The second count matches the first, so the counter starts over in full.
        EXPECT_EQ(framesToTheNextItem(walk), frames);
    }
}

TEST(Walk, AHeldCounterBringsNothingUntilTheNextItemIsCalledFor) {
    Walking walking({1140, 640});
    Walk walk = walking.walk(balloons);
    walk.holdCounter(true);
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(walk.countDown());
    walk.holdCounter(false);
    walk.bringNextItem();
    EXPECT_TRUE(walk.countDown());
}

TEST(Walk, TheRowsAlternateFromTheLowerOne) {
    Walking walking({1140, 640});
    Walk walk = walking.walk(eggs);
    // y grows downwards, so the larger value, about 256.4 on a stage 640 high, is the lower row.
    const double lower = 165 + 640.0 / 7;
    EXPECT_DOUBLE_EQ(walk.nextRow(), lower);
    EXPECT_DOUBLE_EQ(walk.nextRow(), 165);
    EXPECT_DOUBLE_EQ(walk.nextRow(), lower);
    walk.setLowerRowNext();
    EXPECT_DOUBLE_EQ(walk.nextRow(), lower);
}

TEST(Walk, TheTilesAreLaidAtTheirJoinsAndAWrappedOneLapsTheOneBefore) {
    struct Case {
        const char* walk;
        const Walk::Settings& settings;
        // Given the width w of a tile.
        double (*second)(double), (*third)(double), (*wrapped)(double);
    };
    // For a tile 1600 wide the eggs' tiles start at 0, 1596.8 and 3182.4, and a wrapped one lands
    // 1584 past the tile it follows. Each of these distances is less than w, so neighbours overlap
    // instead of merely touching.
    const Case cases[] = {
        {"eggs", eggs, [](double w) { return 0.998 * w; }, [](double w) { return 1.989 * w; },
         [](double w) { return 0.99 * w; }},
        {"fruit", fruit, [](double w) { return 0.99 * w; }, [](double w) { return 1.95 * w; },
         [](double w) { return w - 2; }},
        {"balloons", balloons, [](double w) { return w - 2; }, [](double w) { return 2 * w - 4; },
         [](double w) { return w - 2; }},
    };
    for (const Case& walkCase : cases) {
        SCOPED_TRACE(walkCase.walk);
        Walking walking({1140, 640});
        Walk walk = walking.walk(walkCase.settings);
        const Clip bg1 = walking.shown["bg1"], bg2 = walking.shown["bg2"],
                   bg3 = walking.shown["bg3"];
        const double w = bg1.width();
        EXPECT_DOUBLE_EQ(bg1.x(), 0);
        EXPECT_DOUBLE_EQ(bg2.x(), walkCase.second(w));
        EXPECT_DOUBLE_EQ(bg3.x(), walkCase.third(w));

        bg1.setX(-w);
        walk.wrap();
        EXPECT_DOUBLE_EQ(bg1.x(), bg3.x() + walkCase.wrapped(w)) << "behind the third";
        // bg1 has become the last tile, so bg2 must now line up behind it.
        bg2.setX(-w - 1);
        walk.wrap();
        EXPECT_DOUBLE_EQ(bg2.x(), bg1.x() + walkCase.wrapped(w)) << "behind the first";
    }
}

// Whatever the shape of the screen, for as long as the walk goes on.
TEST(Walk, TheTilesLeaveNoGapAcrossTheScreen) {
    for (const Walk::Settings& settings : {eggs, fruit, balloons}) {
        for (const double width : {853.0, 1138.0, 1422.0}) {
            Walking walking({width, 640}, 1200);
            Walk walk = walking.walk(settings);
            const std::array tiles{walking.shown["bg1"], walking.shown["bg2"],
                                   walking.shown["bg3"]};
            for (int frame = 0; frame < 3000; ++frame) {
                walk.moveTiles();
                walk.wrap();
                std::vector<std::pair<double, double>> spans;
                for (const Clip& tile : tiles)
                    spans.emplace_back(tile.x(), tile.x() + tile.width());
                std::ranges::sort(spans);
                // Sweeps from the left: a tile that starts within half a pixel of what is covered
                // so far extends it. Spans of -1000 to 200 and 198 to 1398 cover 1398, while a
                // second tile from 203 would stop the sweep at 200 and fail the check.
                double covered = 0;
                for (const auto& [left, right] : spans) {
                    if (left > covered + 0.5) break;
                    covered = std::max(covered, right);
                }
                ASSERT_GE(covered, width) << "a gap at frame " << frame;
            }
        }
    }
}

TEST(Walk, OnlyTheOldestItemGoesBackOnceItHasPassedTheLeftEdge) {
    Walking walking({1140, 640});
    std::vector<std::string> back;
    Walk walk(walking.screen, {walking.shown["bg1"], walking.shown["bg2"], walking.shown["bg3"]},
              balloons, [&](const Clip& item) { back.push_back(item.name()); });
    for (const char* name : {"item1", "item2"}) {
        const Clip item = walking.shown[name];
        walk.freepool.push_back(item);
        walk.take(item);
        item.setY(walk.nextRow());
        walk.startAtRightEdge(item);
        // An item is 60 across about its middle, so at 1170 its left edge just touches the right
        // edge of the stage.
        EXPECT_DOUBLE_EQ(item.x(), 1140 + 30);
    }
    walking.shown["item2"].setX(-100);  // the younger one is out of sight first
    walk.recycle();
    EXPECT_TRUE(back.empty());
    // Its right edge is now at -1, just out of sight.
    walking.shown["item1"].setX(-31);
    walk.recycle();
    EXPECT_EQ(back, (std::vector<std::string>{"item1"}));
    EXPECT_FALSE(walking.shown["item1"].visible());
    // A call gives back at most one item, so item2 has had to wait for this one.
    walk.recycle();
    EXPECT_EQ(back.size(), 2) << "the next frame";
}

TEST(Walk, APaceMovesItemsAndNumbersAsItMovesTheTiles) {
    Walking walking({1140, 640});
    Walk walk = walking.walk(balloons);
    const Clip item = walking.shown["item1"], number = walking.shown["item2"];
    walk.freepool.push_back(item);
    walk.take(item);
    walk.number1.push_back(number);
    // At this pace the tiles, items and numbers must all shift by 30 in a frame. The items are
    // drawn at x 0, hence the -30 below.
    walk.setPace(3);
    const double tileFrom = walking.shown["bg1"].x();
    walk.moveTiles();
    walk.moveItems();
    walk.moveNumbers();
    EXPECT_DOUBLE_EQ(walking.shown["bg1"].x(), tileFrom - 30);
    EXPECT_DOUBLE_EQ(item.x(), -30);
    EXPECT_DOUBLE_EQ(number.x(), -30);
    walk.release(item);
    walk.moveItems();
    EXPECT_DOUBLE_EQ(item.x(), -30) << "a released item is its game's to move";
}

}  // namespace
}  // namespace vombu::PreK
