/*
 * Drives a scroll controller with a simulated finger and checks where the page comes to rest and
 * which taps reach it. The fixture attaches a page before each test; a test then presses, slides
 * by so much a frame and releases, and settle() runs until the controller is at rest. The scroll
 * position grows as the finger moves up or left. The expected speeds and glides rest on frames of
 * 1000 / 30 milliseconds.
 */
#include <gmock/gmock.h>

#include "lib/ui/example/util/RectangleSprite.hpp"
#include "lib/ui/scroll/mobile/ScrollController.hpp"
#include "support/Player.hpp"
#include "support/Sketch.hpp"

namespace vombu::test {
namespace {

// A page of 1000 by 4000 that is one big button, behind a window of 800 by 600.
class Scrolling : public testing::Test, public EmptyStage {
protected:
    static constexpr Rect viewport{0, 0, 800, 600};
    static constexpr double bottom = 3400;

    Scrolling() : EmptyStage({800, 600}) {
        stage.root().addChild(container);
        container.addChild(content);
        scope.on(content, Pointer::click, [this] { ++taps; });
        // The page is 200 wider than the window, so with this on a slanted drag would move it
        // sideways too.
        scroller.horizontalScrollingEnabled = false;
        scroller.addScrollControll(content, container, viewport);
        child.wait(5s);
    }

    double y() const { return scroller.givescrollPosition().y; }
    void press(Point at = {400, 300}) { stage.press(finger = at); }
    void slide(Point step, int frames = 1) {
        for (; frames > 0; --frames) {
            // Each step gets a frame of its own, so a step is also the finger's speed per frame.
            stage.move(finger = finger + step);
            screen.tick();
        }
    }
    // No frame passes here, so the finger lifts with the speed of its last step.
    void release() { stage.release(finger); }
    void settle() {
        child.waitUntil([this] { return scroller.atRest(); });
    }

    Player child{screen};
    const Clip container = ui::RectangleSprite(stage, {0xffffff}, 0, 0, 800, 600, 0);
    const Clip content = ui::RectangleSprite(stage, {0xff0000}, 0, 0, 1000, 4000);
    ui::ScrollController scroller{stage};
    Scope scope{stage};
    Point finger;
    int taps = 0;
};

TEST_F(Scrolling, FollowsTheFingerAlongEnabledAxesWithinItsSpeedLimits) {
    press({400, 590});
    slide({-10, -20}, 3);
    EXPECT_EQ(scroller.scrollPosition(), (Point{0, 60}));
    slide({0, -0.5}, 10);
    EXPECT_EQ(y(), 60);
    slide({0, -300});
    // A step of 300 in one frame is cut to 4 pixels a millisecond, about 133.
    EXPECT_NEAR(y(), 60 + 4 * 1000.0 / 30, 1e-6);
    // Scrolling shifts the content's scroll window and leaves its position alone.
    EXPECT_EQ(content.position(), Point{});

    scroller.horizontalScrollingEnabled = true;
    slide({-10, 0});
    // The 30 that the finger went left while this axis was off are not made up for.
    EXPECT_EQ(scroller.scrollPosition().x, 10);
}

TEST_F(Scrolling, GlidesOnAfterAFlickAndThenStopsWorking) {
    const std::size_t running = stage.runningCount();
    press();
    slide({0, -30}, 3);
    release();
    screen.tick();
    EXPECT_NEAR(y(), 90 + 30 / (1 + 0.0005 * 1000 / 30), 1e-6);
    settle();
    // Each step is 60/61 of the one before, so the steps from 30 down to 1 add up to 29 * 60 =
    // 1740, and the page rests near 1830, well short of the bottom.
    EXPECT_NEAR(y(), 90 + (30 - 1) * 60, 2);  // a geometric series, cut off at steps of one pixel
    EXPECT_EQ(stage.runningCount(), running);
}

TEST_F(Scrolling, AFingerThatPausedBeforeLiftingLeavesThePageThere) {
    press();
    slide({0, -30}, 3);
    // One frame without a move is enough to take away the speed that a glide would start with.
    screen.tick();
    release();
    settle();
    EXPECT_EQ(y(), 90);
}

TEST_F(Scrolling, ResistsBeyondEitherEndAndSpringsBackExactly) {
    for (const auto& [end, pull] : {std::pair{0.0, 20.0}, {bottom, -20.0}}) {
        scroller.scrollTo({0, end});
        press();
        slide({0, pull}, 5);
        // The first step counts in full and the four after it by half: a pull of 20 from 0 gives
        // -20 - 40 = -60.
        EXPECT_EQ(y(), end - pull - 4 * pull / 2);
        release();
        settle();
        EXPECT_EQ(y(), end);
    }
}

TEST_F(Scrolling, AGlideIntoTheEndBouncesBackOntoIt) {
    scroller.scrollTo({0, bottom - 500});
    // The finger covers at most 400 of the 500 that are left, so the rest has to come from the
    // glide.
    child.drag({400, 500}, {400, 100});
    child.waitUntil([this] { return y() > bottom; });
    settle();
    EXPECT_EQ(y(), bottom);
}

TEST_F(Scrolling, OnlyATapOnAPageAtRestReachesIt) {
    const struct {
        const char* gesture;
        std::function<void()> perform;
        int taps;
    } cases[] = {{"a clean tap", [] {}, 1},
                 {"a wobbly tap",
                  [this] {
                      slide({2, -4}, 3);
                  },
                  1},
                 {"a flick of one frame",
                  [this] {
                      slide({0, -40});
                  },
                  0},
                 {"a flick between two frames",
                  [this] {
                      // Press, move and release all fall between two frames, so the move has to be
                      // noticed without a tick.
                      stage.move(finger = finger - Point{0, 40});
                  },
                  0},
                 {"a slow drag",
                  [this] {
                      // Each step is under a pixel, but 54 in all make a drag.
                      slide({0, -0.9}, 60);
                  },
                  0},
                 {"a drag that pauses",
                  [this] {
                      slide({0, -40}, 2), screen.tick(30);
                  },
                  0},
                 {"a drag there and back",
                  [this] {
                      // The finger ends where it began, so comparing those two points would not
                      // tell this from a tap.
                      slide({0, -40}), slide({0, 40});
                  },
                  0}};
    for (const auto& [gesture, perform, expected] : cases) {
        taps = 0;
        press();
        perform();
        release();
        EXPECT_EQ(taps, expected) << gesture;
        // A page that still glides would swallow the next case's tap.
        settle();
        child.wait(5s);
    }
}

TEST_F(Scrolling, ATapStopsAGlideAndReachesNothing) {
    for (const int framesHeld : {0, 20}) {
        child.drag({400, 500}, {400, 400});
        screen.tick(5);
        const double caught = y();
        press();
        screen.tick(framesHeld);
        release();
        settle();
        EXPECT_EQ(y(), caught);
        EXPECT_EQ(taps, 0);
    }
    child.tapAt({400, 300});
    EXPECT_EQ(taps, 1);
}

TEST_F(Scrolling, ADragEndsWhereverTheFingerGoes) {
    stage.root().addChild(ui::RectangleSprite(stage, {0}, 0, 500, 800, 100));
    const std::function<void()> endings[] = {[this] { release(); }, [this] { stage.leave(); },
                                             [this] {
                                                 stage.move({400, 700});
                                             }};
    for (const auto& end : endings) {
        press({400, 450});
        slide({0, 40}, 3);  // onto the thing that lies above the container
        EXPECT_EQ(y(), -80);
        end();
        settle();
        // A page that was still held would stay at -80, so its return to 0 shows that the drag has
        // ended.
        EXPECT_EQ(y(), 0);
    }
}

TEST_F(Scrolling, AJumpIsNotClampedUntilTheNextTouch) {
    scroller.scrollTo({0, bottom + 200});
    child.wait(1s);
    EXPECT_EQ(y(), bottom + 200);
    // A touch that moves nothing is enough to bring the page back into its range.
    child.tapAt({400, 300});
    settle();
    EXPECT_EQ(y(), bottom);
}

TEST_F(Scrolling, AnAnimatedScrollTakesThreeSecondsOrAMillisecondAPixel) {
    scroller.scrollToBottom(true);
    child.wait(3s);
    // The 3400 pixels take 3.4 seconds, so 3000 are done by now.
    EXPECT_NEAR(y(), 3000, 1e-6);
    settle();
    EXPECT_EQ(y(), bottom);

    scroller.scrollTo({0, bottom - 30}, true);
    child.wait(1s);
    child.tapAt({400, 300});
    child.wait(1s);
    // 30 pixels take the minimum of three seconds, 10 in each, and the tap on the way does not
    // stop them.
    EXPECT_NEAR(y(), bottom - 20, 1e-6);

    scroller.scrollTo({0, bottom + 50}, true);
    child.waitUntil([this] { return y() == bottom; });
    child.waitUntil([this] { return y() == bottom + 50; });
}

TEST_F(Scrolling, TheRangeComesFromTheScrollRatioOrAGivenRectangle) {
    scroller.removeScrollControll();
    content.setScale(2);
    scroller.addScrollControll(content, container, viewport, std::nullopt, 2, 0.5);
    scroller.scrollToBottom();
    scroller.scrollToRight();
    // Twice the size at a factor of 0.5 leaves a range of 1000 by 4000, whose last position is
    // (200, 3400), or (100, 1700) in the doubled content's own units.
    EXPECT_EQ(content.scrollWindow(), (Rect{100, 1700, 400, 300}));

    // One that is smaller than the window is widened to it.
    scroller.setContentRect(Rect{10.7, 20, 5, 1000});
    EXPECT_EQ(scroller.scrollPosition(), (Point{10, 20}));
    // At this scale the window is 300 high, so y ends at 20 + 1000 - 300 = 720, while x has no
    // room beyond 10.
    EXPECT_EQ(scroller.withinContent({999, 999}), (Point{10, 720}));

    scroller.setContentRect(Rect{10, 500, 5, 1000}, true);
    settle();
    EXPECT_EQ(y(), 500);
}

TEST_F(Scrolling, PausingAndDetachingLetGoOfThePointer) {
    scroller.pauseScrolling();
    child.drag({400, 500}, {400, 400});
    EXPECT_EQ(y(), 0);
    scroller.resumeScrolling();
    press();
    slide({0, -30}, 3);
    EXPECT_EQ(y(), 90);

    scroller.removeScrollControll();
    scroller.scrollTo({0, 50});
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(content.scrollWindow());
    EXPECT_EQ(stage.targetAt({400, 300}), content);
    EXPECT_EQ(stage.runningCount(), 1);  // the test's own listener
}

TEST_F(Scrolling, RefusesASecondOrAnEmptyAttachment) {
    // The clips are swapped here: were this accepted, the container would get a scroll window,
    // which the last check rules out.
    scroller.addScrollControll(container, content);
    ui::ScrollController(stage).addScrollControll({}, container);
    EXPECT_THAT(
        child.takeErrors(),
        testing::ElementsAre("ScrollController Error - This controller is already in use.",
                             "ScrollController Error - content and container can't be null."));
    EXPECT_FALSE(container.scrollWindow());
}

}  // namespace
}  // namespace vombu::test
