/*
 * Checks the software renderer by the pixels it leaves and the areas it reports. Most tests build
 * a small stage and read single pixels or the extent of the text. The last two draw into the
 * fixture's own frame, where a draw after a change repaints only part of the picture. They check
 * that this part is small and that the result equals a full redraw.
 */
#include <gmock/gmock.h>

#include "platform/graphics/SoftwareRenderer.hpp"
#include "support/Sketch.hpp"

namespace vombu::platform {
namespace {

using namespace art;

const test::Svgs drawings{{"disc", "<circle cx='50' cy='50' r='50' fill='#f00'/>"},
                          {"paper", "<rect width='100' height='100' fill='#fff'/>"}};

// Compares the three colour bytes one by one and lets each be off by up to 8, which leaves room
// for rounding and smoothing.
MATCHER_P(Is, rgb, "") {
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(arg >> shift & 255) - (rgb >> shift & 255)) > 8) return false;
    }
    return true;
}

// The renderer gets two callbacks: one hands it a canvas over frame, the other records in
// presented the areas it has redrawn.
struct Rendering : testing::Test, test::EmptyStage {
    Rendering() : EmptyStage({640, 480}) {}

    Font font{test::fontFile()};
    std::vector<Rect> presented;
    Bitmap frame{640, 480};
    SoftwareRenderer renderer{
        stage.size(),
        font,
        {[this] { return Canvas(frame); }, [this](const auto& areas) { presented = areas; }}};
};

TEST_F(Rendering, AppliesAlphaTintsMasksAndScrollWindows) {
    const Art root;
    root.add(drawing("paper")).height(700);
    root.add(drawing("disc")).faded(0.5);
    root.add(drawing("disc")).at(100, 0).tinted({0x00ff00});
    root.add("masked", drawing("disc")).at(200, 0);
    root.add("mask", rectangle({200, 0, 50, 100}, ink));
    root.add("scrolled", drawing("disc")).at(300, 0);
    const Clip clip = show(root, drawings);
    clip["masked"].setMask(clip["mask"]);
    clip["scrolled"].setScrollWindow(Rect{45, 45, 20, 20});

    // Half-transparent red over white gives ff8080. The mask covers x from 200 to 250, so 240 is
    // red and 260 shows paper. The scroll window moves its corner to the clip's own place: (302,
    // 2) shows the disc at (47, 47), and (330, 10) lies beyond the window's 20 pixels. The points
    // 4 pixels in from a corner lie outside the circle.
    const std::pair<Point, int> expected[] = {
        {{0, 479}, 0xffffff}, {{50, 50}, 0xff8080},  {{150, 50}, 0x00ff00},
        {{104, 4}, 0xffffff}, {{240, 50}, 0xff0000}, {{260, 50}, 0xffffff},
        {{204, 4}, 0xffffff}, {{302, 2}, 0xff0000},  {{330, 10}, 0xffffff}};
    for (const auto& [at, colour] : expected) {
        EXPECT_THAT(screen.picture().at(at.x, at.y), Is(colour)) << at.x << "," << at.y;
    }
}

TEST_F(Rendering, SetsDigitsInTheMiddleOfTheirFieldAndShrinksLongTexts) {
    const Rect area{100, 100, 200, 100};
    const Clip field = show(textField("8", {60, white, Align::centre, 4, white}, area));
    // The smallest box around all pixels whose green is above 0x80, which finds white text on the
    // dark stage.
    const auto inked = [&] {
        const Bitmap& picture = screen.picture();
        Rect all;
        for (int index = 0; index < std::ssize(picture.pixels); ++index) {
            if ((picture.pixels[index] & 0xff00) > 0x8000) {
                const int column = index % picture.width, row = index / picture.width;
                all = all.united({static_cast<double>(column), static_cast<double>(row), 1, 1});
            }
        }
        return all;
    };
    EXPECT_NEAR(inked().centre().x, 200, 2);
    EXPECT_NEAR(inked().centre().y, 150, 2);
    field.setText("Tap On The Number 10");
    // The long text must fill most of the field's 200 pixels and still not stick out anywhere.
    EXPECT_GT(inked().width, 180);
    EXPECT_EQ(inked().intersected(area), inked());

    // Now two lines fit.
    field.setTextFormat({30, white});
    EXPECT_GT(inked().height, 50);
    EXPECT_EQ(field.text(), "Tap On The Number 10");
}

TEST_F(Rendering, GivesAVastTextAboutAsManyPixelsAsTheScreenHas) {
    show(textField("WWW", {1e4, white, Align::left, 1e4, ink}, {}));
    BitmapCache cache(stage.size(), font);
    const auto bitmap = cache.bitmapFor(displayListOf(stage.root(), stage.size()).at(0));
    // Letters 10,000 high would need a huge bitmap; it has to stay within a tenth of the screen's
    // 307,200 pixels.
    EXPECT_NEAR(bitmap->pixels.size() / (640.0 * 480), 1, 0.1);
}

TEST_F(Rendering, TouchesOnlyWhatChanged) {
    const Art root(3);
    root.add(drawing("paper")).height(700);
    root.add("ball", drawing("disc")).height(20);
    // Moves with each frame but is hidden, so the tick below must not cause a redraw.
    root.add(drawing("disc")).hidden().x({{1, 0}, {3, 50}});
    const Clip clip = show(root, drawings);
    EXPECT_TRUE(renderer.draw(stage));
    screen.tick();
    EXPECT_FALSE(renderer.draw(stage));

    clip["ball"].setPosition({300, 300});
    EXPECT_TRUE(renderer.draw(stage));
    // One area is where the ball was and one is where it is now. The ball is 20 across, so 30 by
    // 30 leaves a margin for edges.
    ASSERT_EQ(presented.size(), 2);
    for (const Rect& area : presented) EXPECT_LT(area.width * area.height, 30 * 30);
}

TEST_F(Rendering, InPiecesGivesTheSamePixelsAsAllAtOnce) {
    const Art root;
    root.add(drawing("paper")).height(700);
    for (const Hue& hue : hues) root.add("ball", drawing("disc")).tinted(hue.deep);
    root.add("ball", drawing("disc"));
    root.add("ball", textField("7", {60, white, Align::centre, 4, ink}, {0, 0, 90, 90}));
    const auto balls = show(root, drawings).childrenContaining("ball");
    Random& random = stage.random();

    // Each of the six kinds of change gets 25 turns, on overlapping shapes that may also hang over
    // the edge of the screen.
    for (int step = 0; step < 150; ++step) {
        const Clip& ball = balls[random.between(0, balls.size())];
        switch (step % 6) {
            case 0: ball.setPosition({random.between(-40, 200), random.between(-40, 200)}); break;
            case 1: ball.bringToFront(); break;
            case 2: ball.setRotation(random.between(0, 360)); break;
            case 3: ball.setScale(random.between(0.1, 1)); break;
            case 4: ball.setAlpha(random.between(0.3, 1.3)); break;
            default: ball.setVisible(random.next() < 0.7);
        }
        renderer.draw(stage);
        // A copy, because the full redraw after invalidate goes into the same frame.
        const auto inPieces = frame.pixels;
        renderer.invalidate();
        renderer.draw(stage);
        ASSERT_TRUE(inPieces == frame.pixels) << "step " << step;
    }
}

}  // namespace
}  // namespace vombu::platform
