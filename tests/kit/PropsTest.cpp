/*
 * Puts one piece of art at a time on a small stage and checks what a player would see and touch:
 * the list of drawn items, the pixels, and the clip found under a point. The fixture clears the
 * stage before it adds new art, so a test can take whatever is drawn as the work of the latest.
 * Tests then tick the screen or send a clip to a frame to reach the moment they check.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/Effects.hpp"
#include "kit/Interface.hpp"
#include "kit/Motions.hpp"
#include "kit/Numerals.hpp"
#include "kit/Thumbnail.hpp"
#include "kit/Wipes.hpp"
#include "runtime/DisplayList.hpp"
#include "support/Sketch.hpp"

namespace vombu::art {
namespace {

// The widest screen, with art in its middle at the smallest scale that a game uses.
class Kit : public testing::Test {
protected:
    static constexpr Size screen{400, 160};

    Clip show(const Art& art) {
        for (const Clip& old : on.stage.root().childrenAndArtwork()) old.removeFromParent();
        const Clip clip = on.stage.instantiate(test::sketchFromAssets(art));
        on.stage.root().addChild(clip);
        // Art as high as screenHeight comes out 0.94 * 160 = 150.4 pixels high.
        clip.setScale(0.94 * screen.height / screenHeight);
        clip.setPosition({screen.width / 2, screen.height / 2});
        return clip;
    }

    DisplayList drawn() const { return displayListOf(on.stage.root(), screen); }

    // The screen looks the same whether black or white lies behind the clip.
    bool hidesAll(const Clip& clip) {
        const auto over = [&](Colour colour) {
            const Clip behind = on.stage.makeRectangle({0, 0, screen.width, screen.height}, colour);
            on.stage.root().addChild(behind);
            // The rectangle was added last and would otherwise lie on top of the clip.
            clip.bringToFront();
            auto pixels = on.screen.picture().pixels;
            behind.removeFromParent();
            return pixels;
        };
        // Where the clip lets anything through, the two pictures differ.
        return over(white) == over({});
    }

    bool takesPointer(const Clip& clip) const {
        // Tries a grid of 100 by 40 points; a target narrower than 4 pixels could slip between
        // them.
        for (int x = 0; x < screen.width; x += 4) {
            for (int y = 0; y < screen.height; y += 4) {
                const Clip target =
                    on.stage.targetAt({static_cast<double>(x), static_cast<double>(y)});
                // The target may be a part deep within the clip.
                if (target && clip.contains(target)) return true;
            }
        }
        return false;
    }

    test::EmptyStage on{screen};
};

TEST_F(Kit, EffectsOfAnyLengthBeginAndEndBlankKeepTheirBoxAndTakeNoPress) {
    for (const int frames : {8, 31, 150}) {
        const Art effects[] = {
            confetti(frames),           starShower(frames), risingBalloons(frames),
            starBurst(frames),          sparkles(frames),   balloonPop(red, frames),
            bubblePop(frames),          smokePuff(frames),  briefly(crossMark(), frames),
            wipe(Wipe::curtain, frames)};
        for (int index = 0; const Art& effect : effects) {
            SCOPED_TRACE(testing::Message()
                         << "effect " << index++ << " of " << frames << " frames");
            const Clip clip = show(effect);
            const Rect box = clip.box();
            EXPECT_TRUE(drawn().empty());
            on.screen.tick(frames / 2);
            EXPECT_FALSE(drawn().empty());
            EXPECT_EQ(clip.box(), box);
            EXPECT_FALSE(takesPointer(clip));
            // Goes well past the end: an effect of 8 frames gets 4 + 8 ticks, so one that looped
            // would be caught on frame 5 instead of resting on frame 8.
            on.screen.tick(frames);
            EXPECT_EQ(clip.currentFrame(), frames);
            EXPECT_TRUE(drawn().empty());
        }
    }
}

TEST_F(Kit, WipesHideTheWidestScreenBetweenTheirMoves) {
    for (const Wipe kind : allWipes) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto hidesAt = [&](const Art& art, int frame) {
            const Clip clip = show(art);
            clip.gotoAndStop(frame);
            return hidesAll(clip);
        };
        EXPECT_FALSE(hidesAt(wipe(kind, 75), 8));
        for (const int frame : {22, 38, 53}) EXPECT_TRUE(hidesAt(wipe(kind, 75), frame)) << frame;
        // The two halves have to join: the cover ends with all hidden and the uncover starts so,
        // which lets the scene change in between.
        EXPECT_TRUE(hidesAt(wipeCover(kind, 20), 20));
        EXPECT_TRUE(hidesAt(wipeUncover(kind, 20), 1));
    }
}

TEST_F(Kit, HintsTakeNoPress) {
    // Shows that the search does find a clip that listens, without which the checks below would
    // prove little.
    EXPECT_TRUE(takesPointer(show(homeButton())));
    for (const Art& hint : {tappingHand(), draggingHand({-100, 0}, {100, 50})}) {
        const Clip clip = show(hint);
        on.screen.tick(18);
        EXPECT_FALSE(takesPointer(clip));
    }
}

TEST_F(Kit, ACountingPatternShowsItsCountWithNothingTouching) {
    for (int count = 1; count <= 10; ++count) {
        show(countingPattern(count, rectangle(Rect::centred(10, 10), ink)));
        const DisplayList things = drawn();
        ASSERT_EQ(things.size(), count);
        for (const DrawItem& one : things) {
            const auto touches = [&](const DrawItem& other) {
                return one.toScreen(one.area).overlaps(other.toScreen(other.area));
            };
            // Each thing overlaps itself, hence 1 and not 0.
            EXPECT_EQ(std::ranges::count_if(things, touches), 1) << count;
        }
    }
}

TEST_F(Kit, AThumbnailKeepsItsBoxAndStandsStillWhateverItsPictureDoes) {
    const Art picture;
    picture.add(rectangle(backdropBox, white));
    // One loop inside another, so that stopping the outermost timeline alone would not keep the
    // picture still.
    picture.add(looping(looping(dot(red), 10, pulse, 0.2), 20, floating, 30));
    const Clip button = show(thumbnail("Pop the Number Balloons", picture).art)["btn"];
    const DisplayList ready = drawn();
    on.screen.tick(3);
    EXPECT_TRUE(drawn() == ready);

    button.gotoAndStop(2);
    // The second frame draws one item more than the first.
    EXPECT_EQ(drawn().size(), ready.size() + 1);
    EXPECT_DOUBLE_EQ(button.height() / button.width(), 1.23);
    // The button's origin is the middle of its top edge.
    EXPECT_DOUBLE_EQ(button.box().centre().x, 0);
    EXPECT_DOUBLE_EQ(button.box().y, 0);
}

TEST_F(Kit, AStillLooksAsItsArtDoesAfterThatManyTicks) {
    const Art scene(30);
    scene.add(looping(dot(red), 7, floating, 30)).from(4).startingAt(3).with(hop(4, 30, 50));
    scene.add(starBurst(12)).during(2, 25);
    // Before either part has begun, twice in mid-scene, and past the scene's 30 frames.
    for (const int ticks : {0, 9, 20, 36}) {
        show(scene);
        on.screen.tick(ticks);
        const auto moment = on.screen.picture().pixels;
        show(still(scene, ticks));
        // The still has to stay as it is while time goes on.
        on.screen.tick(5);
        EXPECT_TRUE(on.screen.picture().pixels == moment) << ticks;
    }
}

}  // namespace
}  // namespace vombu::art
