/*
 * Drags a piece across an empty stage with scripted pointer events and checks where it lies, what
 * it is on and how often it is dropped. Each test makes its own Dragger, and takeWith hooks it to
 * the piece and presses there; moves and releases then go through the stage.
 */
#include "common/Dragger.hpp"

#include <gtest/gtest.h>

#include "support/Sketch.hpp"

namespace vombu {
namespace {

using namespace art;

// A piece 40 across at (100, 100) of the stage, in a tray that is scaled, and a box to its right.
struct Dragging : testing::Test, test::EmptyStage {
    // The tray's scale of 2 puts the piece's (50, 50) at (100, 100) on the stage and makes its 20
    // units 40 across. The box spans 200 to 300.
    Dragging() {
        const Art tray;
        tray.add("piece", hitArea(Rect::centred(20, 20))).at(50, 50);
        const Art root;
        root.add("tray", tray).scaled(2);
        root.add("box", hitArea({200, 0, 100, 200}));
        const Clip shown = show(root);
        piece = shown["tray.piece"];
        box = shown["box"];
    }

    void takeWith(Dragger& dragger) {
        scope.on(piece, Pointer::press, [&] { dragger.pickUp(piece, [this] { ++drops; }); });
        stage.press({110, 105});
    }

    Scope scope{stage};
    Clip piece, box;
    int drops = 0;
};

TEST_F(Dragging, APieceKeepsItsGripIsJudgedByItsBoxAndGoesBack) {
    Dragger dragger(scope, stage);
    takeWith(dragger);
    stage.move({180, 105});
    // The press was 10 right of and 5 below the centre, and that gap is kept. The piece now
    // reaches x = 190, short of the box.
    EXPECT_EQ(piece.stagePosition(), (Point{170, 100}));
    EXPECT_FALSE(dragger.isOn(box));

    stage.release({195, 105});
    stage.move({10, 10});
    stage.press({10, 10});
    stage.release({10, 10});
    EXPECT_EQ(drops, 1);
    // The finger let go at 195, outside the box, but the piece spans 165 to 205 and overlaps it.
    // The later press hit nothing, so drops stayed at 1.
    EXPECT_TRUE(dragger.isOn(box));
    dragger.putBack();
    EXPECT_EQ(piece.stagePosition(), (Point{100, 100}));
}

TEST_F(Dragging, ACentredPieceJumpsToTheFingerAndStillKnowsItsPlace) {
    Dragger dragger(scope, stage, {.centresPiece = true});
    takeWith(dragger);
    EXPECT_EQ(piece.stagePosition(), (Point{110, 105}));
    // The origin is in the tray's own coordinates, not the stage's.
    EXPECT_EQ(dragger.origin(), (Point{50, 50}));
}

TEST_F(Dragging, OffTheStageTheDropComesOnceOnLeavingOrOnRelease) {
    for (const bool dropsOnLeaving : {false, true}) {
        drops = 0;
        Dragger dragger(scope, stage, {.dropsOnLeaving = dropsOnLeaving});
        takeWith(dragger);
        stage.move({-30, 105});
        EXPECT_EQ(drops, dropsOnLeaving ? 1 : 0);
        stage.release({-30, 105});
        EXPECT_EQ(drops, 1);
        // The next round presses at the same point, so the piece must be back there.
        dragger.putBack();
    }
}

TEST_F(Dragging, TheEndOfTheScopeLetsGoWithoutADrop) {
    Dragger dragger(scope, stage);
    takeWith(dragger);
    scope.cancel();
    stage.release({250, 105});
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(piece.stagePosition(), (Point{100, 100}));
}

}  // namespace
}  // namespace vombu
