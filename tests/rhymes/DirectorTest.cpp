/*
 * Checks how the director runs a rhyme: where it lays out layers, when it changes scenes, and what
 * it does when the song repeats, fails or is left early. Each test builds a Nursery from a drawn
 * rhyme and a tune, plays it to given moments, and looks at the clip, the words and the events
 * sent. Time is counted in ticks of the song, and the names of scenes and labels refer to those
 * ticks.
 */
#include "Nursery.hpp"

namespace vombu::test {
namespace {

using art::Art;
using rhymes::RhymeCompleted;
using testing::ElementsAreArray;

// Puts each name on a frame of its own, in order, so the current frame tells which scene is
// showing.
Art scenesNamed(const std::vector<std::string>& names) {
    const Art rhyme(static_cast<int>(names.size()));
    for (int frame = 0; const std::string& name : names) rhyme.add(name, figure(1)).on(++frame);
    return rhyme;
}

TEST(Director, LaysLayersOutByTheirNames) {
    struct Case {
        const char* name;
        Size screen;
        Point middle;
        double width;
    };
    // The figure is 40 by 20. To cover 400 by 300 it must be 600 wide, and sky gets 1% more, 606;
    // on the wider 500 by 300 it only spans the width, 505. PROB takes 20% instead of 1%: 720 and
    // 600. NS keeps the size, and also the place unless a corner or edge is named. By these
    // numbers TR and TL lie at the lower edge, y 290, and BR and BL at the upper, while a final C
    // centres the layer.
    const Case cases[] = {{"sky", {400, 300}, {200, 150}, 606},
                          {"sky", {450, 300}, {225, 150}, 606},
                          {"sky", {500, 300}, {250, 150}, 505},
                          {"a_WIDE_TC", {400, 300}, {200, 101}, 404},
                          {"a_WIDE_PROB", {400, 300}, {200, 150}, 720},
                          {"a_PROB_NS", {500, 300}, {7, 9}, 600},
                          {"a_NS", {400, 300}, {7, 9}, 40},
                          {"a_NS_TR", {400, 300}, {380, 290}, 40},
                          {"a_NS_BR", {400, 300}, {380, 10}, 40},
                          {"a_NS_TL", {400, 300}, {20, 290}, 40},
                          {"a_NS_BL", {400, 300}, {20, 10}, 40},
                          {"a_NS_BC", {400, 300}, {200, 290}, 40},
                          {"a_NS_TR_C", {400, 300}, {200, 150}, 40}};
    for (const auto& [name, screen, middle, width] : cases) {
        SCOPED_TRACE(name);
        const Art rhyme;
        rhyme.add(name, figure(1).box(Rect::centred(40, 20))).at(7, 9);
        // A tune without a length is a song that does not load, so the layout must not depend on
        // it.
        const Nursery nursery(rhyme, {.length = {}}, screen);
        const Clip layer = nursery.clip[name];
        EXPECT_NEAR(layer.x(), middle.x, 1e-6);
        EXPECT_NEAR(layer.y(), middle.y, 1e-6);
        EXPECT_NEAR(layer.width(), width, 1e-6);
        EXPECT_NEAR(layer.height(), width / 2, 1e-6);
    }
}

TEST(Director, ChangesScenesOnTheSongsClock) {
    struct Case {
        std::vector<std::string> layers;
        Tune tune;
        std::vector<long> changes;  // in frames of the song; tick n begins with frame 15 n - 7
    };
    // The last number in a scene's name is the tick that ends it: 2 gives frame 15 * 2 - 7 = 23,
    // and 1_4 gives 53. A name without a marker ends after one frame, and one without a usable
    // number stays. Tick 8 would be frame 113, where a repeat begins, so it comes too late. The
    // repeat goes back to the first scene at 113 and leaves it at 113 + 23 = 136.
    const Case cases[] = {{{"scene_2", "scene_1_4", "scene_5"}, {}, {23, 53}},
                          {{"scene_2", "no marker", "end"}, {}, {23, 24}},
                          {{"scene_", "end"}, {}, {0}},
                          {{"scene_soon", "end"}, {}, {}},
                          {{"scene_8", "end"}, {}, {}},
                          {{"scene_2", "end"}, {.plays = 2, .type = "OTHER"}, {}},
                          {{"scene_2", "end"}, {.plays = 2}, {23, 113, 136}}};
    for (const auto& [layers, tune, expected] : cases) {
        Nursery nursery(scenesNamed(layers), tune);
        std::vector<long> changes;
        int scene = 1;
        nursery.child.waitUntil([&] {
            const int now = nursery.clip.currentFrame();
            // Notes a frame only when the scene differs from the one before; the 1 taken off turns
            // the stage's count into frames of the song.
            if (std::exchange(scene, now) != now) changes.push_back(nursery.stage.frame() - 1);
            return nursery.child.timesSent(RhymeCompleted) > 0;
        });
        EXPECT_THAT(changes, ElementsAreArray(expected)) << layers.front();
    }
}

TEST(Director, ARepeatStartsTheWordsAgainAndEndsOnce) {
    Nursery nursery(scenesNamed({"only"}), {.lyrics = "1$2$first$2$3$second$", .plays = 2});
    nursery.playTo(5s);
    EXPECT_EQ(nursery.child.see("lyricsText").text(), "first");
    EXPECT_EQ(nursery.child.timesSent(RhymeCompleted), 0);
    // By now both plays are over: the song was started twice, but its end is reported once.
    nursery.playTo(12s);
    EXPECT_EQ(nursery.child.timesHeard("song"), 2);
    EXPECT_EQ(nursery.child.timesSent(RhymeCompleted), 1);
}

TEST(Director, HoldsAFigureOnItsTickLabelWhileTheTickLasts) {
    const Art dancer = figure(40, {{"stop", 1}, {"3", 10}});
    Nursery nursery(groupOf({{"layer_NS", groupOf({{"a_TAP_ONLYR", dancer}})}}));
    const Clip clip = nursery.clip["layer_NS.a_TAP_ONLYR"];
    // Tick 3 begins with frame 38 of the song. The dancer jumps to label 3 on its frame 10, is
    // held there until the tick is over, and then dances on, reaching 12 by 1800 ms.
    for (const auto& [moment, frame] :
         {std::pair(1200ms, 1), {1250ms, 10}, {1700ms, 10}, {1800ms, 12}}) {
        nursery.playTo(moment);
        EXPECT_EQ(clip.currentFrame(), frame) << moment.count();
    }
}

TEST(Director, WithoutItsSongStaysOnTheFirstScene) {
    // The song either never loads or is cut off after half a second. In both cases scenes and
    // words stand still and no end is reported, but only the failed load counts as a missing
    // sound.
    for (const bool songLoads : {false, true}) {
        Tune tune{"2$3$line$"};
        if (!songLoads) tune.length.reset();
        Nursery nursery(scenesNamed({"scene_3", "end"}), tune);
        nursery.playTo(500ms);
        nursery.stage.stopAllSounds();
        nursery.playTo(10s);
        EXPECT_EQ(nursery.clip.currentFrame(), 1);
        EXPECT_EQ(nursery.child.see("lyricsText").text(), "");
        EXPECT_EQ(nursery.child.timesSent(RhymeCompleted), 0);
        EXPECT_EQ(nursery.child.takeMissingSounds().size(), songLoads ? 0 : 1);
    }
}

TEST(Director, LeavingBeforeTheSongHasLoadedNeverPlaysIt) {
    Nursery nursery(scenesNamed({"only"}));
    // Leaves before a single frame has passed, so the song that arrives later must find nobody to
    // start it, and nothing may be left running.
    nursery.director->removeAllStuff();
    nursery.playTo(1s);
    EXPECT_EQ(nursery.child.timesHeard("song"), 0);
    EXPECT_EQ(nursery.stage.runningCount(), 0);
    EXPECT_EQ(nursery.stage.root().childrenAndArtwork().size(), 1);
}

}  // namespace
}  // namespace vombu::test
