/*
 * Feeds presses, moves and releases to a stage and checks which clip is hit and which events are
 * heard, in what order. Most tests call showButtons first, which sets up two buttons whose
 * listeners append to one string, so a single comparison covers both the events and their order.
 * Fingers are told apart by the number passed with a point, and drags run through the fixture's
 * scope.
 */
#include <gmock/gmock.h>

#include "runtime/Scope.hpp"
#include "support/Sketch.hpp"

namespace vombu {
namespace {

using namespace art;

struct Pointing : testing::Test, test::EmptyStage {
    // Two buttons side by side, each 100 square, that note what they hear.
    void showButtons() {
        const Art root;
        root.add("a", hitArea({0, 0, 100, 100}));
        root.add("b", hitArea({100, 0, 100, 100}));
        buttons = show(root);
        for (const Clip& button : buttons.children()) {
            for (const auto& [event, word] : {std::pair{Pointer::press, "press"},
                                              {Pointer::release, "release"},
                                              {Pointer::click, "click"},
                                              {Pointer::tap, "tap"}}) {
                scope.on(button, event,
                         [this, note = word + (":" + button.name())] { heard += note + " "; });
            }
        }
    }

    static constexpr Point onA{50, 50}, onB{150, 50};
    Scope scope{stage};
    Clip buttons;
    std::string heard;
};

TEST_F(Pointing, APressGoesToTheTopmostThingThatTakesIt) {
    const Art face;
    face.add(drawing("disc"));
    face.add("nose", hitArea({45, 45, 10, 10}));
    const Art root;
    root.add("floor", hitArea({0, 0, 400, 300}));
    root.add("face", face).faded(0);
    root.add("hidden", hitArea({0, 0, 400, 300})).hidden();
    root.add("confetti", rectangle({0, 0, 400, 300}, ink)).decoration();
    const Clip clip = show(root, {{"disc", "<circle cx='50' cy='50' r='50'/>"}});
    const auto targets = [&] {
        // The first point lies in the corner of the disc's box but outside the circle, so the
        // floor gets it: a drawing is hit by its shape. The full-size hidden clip and the confetti
        // on top take nothing, while the fully faded face still does.
        return stage.targetAt({5, 5}).name() + " " + stage.targetAt({50, 20}).name() + " " +
               stage.targetAt({50, 50}).name();
    };

    EXPECT_EQ(targets(), "floor face nose");
    // This affects the face's own artwork but not the nose inside it; the next call shuts out the
    // children as well.
    clip["face"].setTappable(false);
    EXPECT_EQ(targets(), "floor floor nose");
    clip["face"].setChildrenTappable(false);
    EXPECT_EQ(targets(), "floor floor floor");
    clip["face"].setTappable(true);
    EXPECT_EQ(targets(), "floor face face");
    // The window shows the part from (45, 45) at the clip's origin, 30 square. So (5, 5) on the
    // stage now hits (50, 50) of the face, and the other two points fall outside the window.
    clip["face"].setScrollWindow(Rect{45, 45, 30, 30});
    EXPECT_EQ(targets(), "face floor floor");
}

TEST_F(Pointing, AClickIsAPressAndAReleaseOnOneClipAndBubbles) {
    showButtons();
    scope.on(stage.root(), Pointer::click, [&](const PointerEvent& event) {
        // A press on one button and a release on the other clicks neither; the click goes to the
        // parent they share.
        heard += event.target == buttons ? "between " : "stage ";
    });
    stage.press(onA);
    stage.release(onA);
    stage.press(onA);
    stage.release(onB);
    // Until now no tap was sent. With touch points it follows the click, after that has bubbled up
    // to the stage.
    stage.setTouchInput(TouchInput::touchPoints);
    stage.press(onB);
    stage.release(onB);
    EXPECT_EQ(heard,
              "press:a release:a click:a stage press:a release:b between press:b release:b click:b "
              "stage tap:b ");
}

TEST_F(Pointing, ANewFingerTakesOverFromARestingPalm) {
    showButtons();
    stage.press(onA, 1);
    // The second press releases the first button without a click, before its own press is heard.
    // The later release of finger 1 then says nothing.
    stage.press(onB, 2);
    stage.release(onA, 1);
    stage.release(onB, 2);
    EXPECT_EQ(heard, "press:a release:a press:b release:b click:b ");
}

TEST_F(Pointing, ADragKeepsItsGripAndItsFingerEvenOffTheStage) {
    showButtons();
    buttons.setScale(2);
    int leaves = 0;
    scope.on(stage.root(), Pointer::leave, [&] { ++leaves; });
    scope.on(stage.root(), Pointer::release, [&] { scope.stopDrag(); });
    stage.press(onA, 1);
    scope.startDrag(buttons["a"]);
    stage.press({300, 50}, 2);
    stage.move({310, 50}, 2);
    // The second finger is ignored during the drag. The first has moved by (20, 40) on the stage,
    // which is (10, 20) inside a parent at scale 2.
    stage.move(onA + Point{20, 40}, 1);
    EXPECT_EQ(buttons["a"].position(), (Point{10, 20}));
    EXPECT_EQ(heard, "press:a ");

    stage.move({-10, 50}, 1);
    // The drag follows to the point of release before the listener stops it: from 50 to -30 is
    // -80, halved to -40. Two points off the stage count as one leave, and the move that follows
    // has no effect.
    stage.release({-30, 50}, 1);
    stage.move(onB, 1);
    EXPECT_EQ(buttons["a"].position(), (Point{-40, 0}));
    EXPECT_EQ(leaves, 1);
}

TEST_F(Pointing, GoingToTheBackgroundLetsGoWithoutAClick) {
    showButtons();
    stage.press(onA);
    stage.notify(Notice::deactivate);
    stage.release(onA);
    EXPECT_EQ(heard, "press:a release:a ");
}

}  // namespace
}  // namespace vombu
