/*
 * Checks how clips built from sketched art behave over time: their frames, children, labels,
 * keyframes, callbacks and scenes. Each test describes an art, turns it into a clip with show or
 * instantiate, and drives it with screen.tick, which advances playback by whole frames. Expected
 * values follow from counting ticks from frame 1.
 */
#include <gmock/gmock.h>

#include "runtime/Errors.hpp"
#include "runtime/SceneTimeline.hpp"
#include "runtime/Scope.hpp"
#include "support/Sketch.hpp"

namespace vombu {
namespace {

using namespace art;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The stage comes from a base class, so it exists before scope is built from it and outlives it.
struct Timeline : testing::Test, test::EmptyStage {
    Scope scope{stage};
};

std::vector<std::string> namesIn(const Clip& clip) {
    std::vector<std::string> names;
    for (const Clip& child : clip.children()) names.push_back(child.name());
    return names;
}

TEST_F(Timeline, PlaysShownOrNotAndWrapsUnlessItsArtStopsIt) {
    const Art root;
    root.add("hidden", Art(3)).hidden();
    root.add("stopped", Art(3).startsStopped());
    root.add("resting", Art(5).restsAt(2));
    const Clip clip = stage.instantiate(test::sketch(root));  // never on the stage

    // Two ticks lead from frame 1 to 3, the last, and one more wraps to 1, while the resting clip
    // halts at 2 until play sends it on.
    screen.tick(2);
    EXPECT_EQ(clip["hidden"].currentFrame(), 3);
    screen.tick();
    EXPECT_EQ(clip["hidden"].currentFrame(), 1);
    EXPECT_EQ(clip["stopped"].currentFrame(), 1);
    EXPECT_EQ(clip["resting"].currentFrame(), 2);

    clip["resting"].play();
    screen.tick();
    EXPECT_EQ(clip["resting"].currentFrame(), 3);
}

TEST_F(Timeline, AGoToKeepsChildrenOfBothFramesAndRemakesTheRestInTheirPlaces) {
    const Art root = Art(3).startsStopped();
    root.add("back", Art());
    root.add("brief", Art(9)).on(2);
    root.add("front", Art());
    const Clip clip = show(root);
    const Clip back = clip["back"];
    const Clip added = stage.makeEmpty();
    added.setName("added");
    clip.addChild(added);

    clip.gotoAndStop(2);
    EXPECT_THAT(namesIn(clip), ElementsAre("back", "brief", "front", "added"));
    const Clip first = clip["brief"];
    // Brief plays on to its frame 4, which later tells the old clip from its remade successor at
    // frame 1.
    screen.tick(3);
    clip.gotoAndStop(2);
    EXPECT_EQ(clip["brief"], first);

    // A number past the end means the last frame, 3. Brief has no place there and loses its
    // parent, but the handle in first still works.
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_FALSE(first.parent());
    clip.gotoAndStop(2);
    EXPECT_EQ(clip["back"], back);
    EXPECT_EQ(clip["brief"].currentFrame(), 1);
    EXPECT_EQ(first.currentFrame(), 4);
}

TEST_F(Timeline, LabelsNameFramesAndSections) {
    const Clip clip = show(Art(9).label("open", 3).label("shut", 7));
    EXPECT_EQ(clip.sectionLabel(), "");
    clip.gotoAndPlay("open");
    EXPECT_EQ(clip.frameLabel(), "open");
    screen.tick();
    EXPECT_EQ(clip.frameLabel(), "");
    EXPECT_EQ(clip.sectionLabel(), "open");

    // An unknown label changes neither the frame nor the playing state, even in a call that would
    // stop the clip.
    clip.gotoAndStop("unknown");
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_TRUE(clip.playing());
}

TEST_F(Timeline, KeyframesEaseAChildUntilCodeTakesItOver) {
    const Art root(5);
    for (const char* name : {"free", "moved", "reordered"}) {
        root.add(name, Art()).at(10, 0).x({{1, 0}, {5, 100, Ease::quadOut}});
    }
    const Clip clip = show(root);
    clip["moved"].setY(7);
    clip["reordered"].setDepth(0);
    // Frame 3 is halfway between the keyframes at 1 and 5, where quadOut gives 1 - 0.5 * 0.5 =
    // 0.75, so x is 10 + 75 = 85. Setting y or the depth alone ends the easing of x too.
    screen.tick(2);
    EXPECT_DOUBLE_EQ(clip["free"].x(), 85);
    EXPECT_DOUBLE_EQ(clip["moved"].x(), 10);
    EXPECT_DOUBLE_EQ(clip["reordered"].x(), 10);
}

TEST_F(Timeline, AFrameHasOneCallbackWhichRunsOnceOrEachTime) {
    const Clip clip = show(Art(3));
    std::string calls;
    scope.atLastFrame(clip, [&] { calls += "replaced"; });
    scope.atLastFrame(clip, [&] { calls += "L"; });
    scope.eachTimeAtFrame(clip, 2, [&] { calls += "2"; });
    // The frames passed are 2, 3, 1, 2, 3, 1. The last-frame callback runs only the first time,
    // hence 2L2.
    screen.tick(6);
    scope.offFrame(clip, 2);
    screen.tick(6);
    EXPECT_EQ(calls, "2L2");
}

TEST_F(Timeline, BoxesCountHiddenChildrenUnlessTheArtFixesThem) {
    const Art pair;
    pair.add(rectangle({0, 0, 10, 10}, ink));
    pair.add(rectangle({0, 0, 10, 10}, ink)).at(30, 0).hidden();
    const Art fixed;
    fixed.add(pair);
    const Art root;
    root.add("pair", pair).at(100, 50).scaled(2).turned(90);
    root.add("fixed", fixed.box({0, 0, 5, 5})).at(90, 125);
    const Clip clip = show(root);

    // The hidden rectangle stretches pair to 40 by 10, doubled to 80 by 20. The quarter turn then
    // makes x run from 80 to 100 and y from 50 to 130.
    EXPECT_EQ(clip["pair"].box().rounded(), (Rect{80, 50, 20, 80}));
    EXPECT_EQ(clip["fixed"].width(), 5);
    EXPECT_TRUE(clip["pair"].overlaps(clip["fixed"]));
    EXPECT_FALSE(clip["pair"].overlaps(Point{101, 60}));
    EXPECT_NEAR(clip["pair"].localToGlobal({40, 0}).y, 130, 1e-9);
    EXPECT_NEAR(clip["pair"].globalToLocal({100, 130}).x, 40, 1e-9);
}

TEST_F(Timeline, ATextFieldWithoutAnAreaGrowsWithItsText) {
    const Clip field = stage.makeTextField({.size = 20});
    field.setText("one");
    const Rect small = field.box();
    field.setText("one, two\nthree");
    EXPECT_GT(field.width(), 2 * small.width);
    EXPECT_DOUBLE_EQ(field.height(), 2 * small.height);
}

TEST_F(Timeline, WhatTheArtLacksIsAnErrorThatNamesIt) {
    const Art root;
    root.add("bubble", Art());
    const Clip clip = show(root);
    clip.setName("game");
    EXPECT_THAT([&] { clip["bubble"]["abc.txt"]; },
                ThrowsMessage<ClipError>("no child 'abc.txt' in stage.game.bubble"));
    EXPECT_THAT([&] { clip["bubble"].setText("7"); },
                ThrowsMessage<ClipError>(HasSubstr("game.bubble")));
    EXPECT_THAT([&] { stage.make("btnHome"); }, ThrowsMessage<ClipError>(HasSubstr("btnHome")));
    EXPECT_THROW(clip["bubble"].addChild(clip), ClipError);
}

TEST_F(Timeline, AMoveToASceneRunsItsEntryAtOnceUnlessItIsThere) {
    std::string entered;
    SceneTimeline& scenes = stage.scenes();
    scenes.define("menu", 1, [&] { entered += "menu "; });
    scenes.define("reload", 1, [&] { scenes.moveTo("menu"); });
    scenes.moveTo("menu");
    scenes.moveTo("menu");
    // The entry of reload moves on to menu from within the first move, so menu is entered a second
    // time.
    scenes.moveTo("reload");
    EXPECT_EQ(entered, "menu menu ");
    EXPECT_THROW(scenes.moveTo("menu", 2), ClipError);
    EXPECT_EQ(scenes.scene(), "menu");
}

}  // namespace
}  // namespace vombu
