/*
 * Builds small scenes of figures whose names and frame labels tell the tap engine how they behave,
 * then taps them and checks frames, sounds and reachability after a counted number of ticks. Scene
 * puts the figures into a rhyme, plays it to the start of the song and forgets the sounds heard so
 * far, so a test sees only what its own taps cause. The clips are already on frame 2 by then
 * unless a label holds them, which is why free-running groups are one frame ahead of the waits.
 */
#include "Nursery.hpp"

namespace vombu::test {
namespace {

using art::Art;
using testing::ElementsAre;
using Figures = std::vector<std::pair<std::string, Art>>;

// The figures are in the first of two scenes, which lasts until the song is 2.75 s old.
class Scene : public Nursery {
public:
    explicit Scene(const Figures& figures) : Nursery(rhymeOf(figures)) {
        static const std::string sound = tone(2s);
        // The last file really exists outside CommonSounds, so a label that points there is silent
        // because it is refused and not because nothing is found.
        for (const char* name : {"emotions/yay", "zz_Games/one", "../outside"}) {
            bake::writeFile(assets / "CommonSounds" / (name + std::string(".mp3")), sound);
        }
        playTo(0s);
        child.forgetSounds();
    }

    Clip operator[](std::string_view path) const { return clip["scene_NS_6"][path]; }
    void tap(std::string_view path) { child.tap((*this)[path]); }
    int frameOf(std::string_view path) const { return (*this)[path].currentFrame(); }
    void wait(int frames) { child.wait(Frames(frames)); }

private:
    static Art rhymeOf(const Figures& figures) {
        const Art rhyme(2);
        rhyme.add("scene_NS_6", groupOf(figures)).on(1);
        return rhyme;
    }
};

Art resting(int frames, std::vector<Label> labels = {}) {
    // The label on frame 1 holds the clip there until something starts it. The labels are taken by
    // value, so the caller's list is not changed.
    labels.insert(labels.begin(), {"stop", 1});
    return figure(frames, labels);
}

TEST(TapEngine, ATapClipPlaysOnceWithItsSound) {
    Scene scene({{"a_TAP", resting(10, {{"PS_6_yay_more", 3}})}});
    scene.wait(3);
    EXPECT_EQ(scene.frameOf("a_TAP"), 1);
    scene.tap("a_TAP");
    scene.wait(4);
    // The second tap falls while the clip is playing and must not restart it: 1 + 4 + 1 gives
    // frame 6. It is still reported, hence two messages but one sound.
    scene.tap("a_TAP");
    scene.wait(1);
    EXPECT_EQ(scene.frameOf("a_TAP"), 6);
    scene.wait(20);
    EXPECT_EQ(scene.frameOf("a_TAP"), 1);
    EXPECT_THAT(scene.child.heard(), ElementsAre("yay"));
    EXPECT_EQ(scene.child.timesSent("Movie Clip Tapped"), 2);
}

TEST(TapEngine, AnOnlySoundClipSoundsWithinTheLibraryUntilTheSceneEnds) {
    Scene scene({{"a_OS", resting(9, {{"OPS_6_yay", 2},
                                      {"OPS_20_one", 3},
                                      {"OPS_6_../../outside", 4},
                                      {"OPS_21_one", 5},
                                      {"OPS_0_one", 6},
                                      {"OPS_6.5_yay", 7},
                                      {"OPS_6", 8}})}});
    // The sounds last two seconds, so started at 2 s they would run until about 4 s. Only the end
    // of the scene at 2.75 s can bring the count from three, the song included, down to the song
    // alone.
    scene.playTo(2s);
    scene.tap("a_OS");
    scene.wait(2);
    EXPECT_THAT(scene.child.heard(), ElementsAre("yay", "one"));
    // The sounds come from the labels as a list, without the clip playing through them.
    EXPECT_EQ(scene.frameOf("a_OS"), 1);
    EXPECT_EQ(scene.stage.soundCount(), 3);
    scene.playTo(2800ms);
    EXPECT_EQ(scene.stage.soundCount(), 1);
}

// Both figures leave the group after frame 4. The label on frame 4 is still reached and heard, the
// one on frame 5 is not.
TEST(TapEngine, AClipThatItsGroupHasDroppedIsSilent) {
    const Art group(40);
    group.add("a_TAP", figure(40, {{"PS_6_yay", 5}})).during(1, 4);
    group.add("b_SYNC", figure(40, {{"PS_20_one", 4}})).during(1, 4);
    Scene scene({{"g_INNER", group}});
    scene.wait(20);
    EXPECT_THAT(scene.child.heard(), ElementsAre("one"));
}

TEST(TapEngine, ALoopClipIdlesAndIsDeafDuringItsAnswer) {
    Scene scene({{"a_LOOP", figure(20, {{"idleStart", 1}, {"idleStop", 5}, {"tapStart", 10}})}});
    scene.wait(12);
    EXPECT_LT(scene.frameOf("a_LOOP"), 5);
    scene.tap("a_LOOP");
    scene.wait(3);
    scene.tap("a_LOOP");
    EXPECT_EQ(scene.frameOf("a_LOOP"), 13);
    // From frame 13 the answer reaches the last frame, 20, in seven ticks, so after nine the clip
    // is idling again and a tap sends it straight to tapStart.
    scene.wait(9);
    scene.tap("a_LOOP");
    EXPECT_EQ(scene.frameOf("a_LOOP"), 10);
}

TEST(TapEngine, ASongFigureAnswersThroughItsSoundSectionsAndReturns) {
    const Art dancer = resting(30, {{"PS_6_yay", 4}, {"99", 8}});
    Scene scene({{"a_TAP_ONLYR", dancer}, {"b_TAP_ONLYR_DIS", dancer}});
    scene.tap("a_TAP_ONLYR");
    scene.tap("b_TAP_ONLYR_DIS");
    scene.wait(6);
    EXPECT_EQ(scene.frameOf("a_TAP_ONLYR"), 7);
    EXPECT_EQ(scene.frameOf("b_TAP_ONLYR_DIS"), 1);
    EXPECT_FALSE(scene.child.reach(scene["a_TAP_ONLYR"]));
    // Three more ticks would lead to frame 10, but the label "99" on frame 8 closes the sound's
    // section, so the figure is back at rest long before its 30th frame.
    scene.wait(3);
    EXPECT_EQ(scene.frameOf("a_TAP_ONLYR"), 1);
    EXPECT_TRUE(scene.child.reach(scene["a_TAP_ONLYR"]));
}

TEST(TapEngine, AGroupPausesWhileItsFigurePlays) {
    Scene scene({{"restarts_INNER", groupOf({{"a_TAP", resting(10)}}, Art(50).label("tapstop", 1))},
                 {"resumes_INNER", groupOf({{"b_TAP", resting(10)}}, Art(50).label("tapplay", 1))},
                 {"goes_INNER", groupOf({{"c_TAP", resting(10)}}, Art(50))}});
    const auto frames = [&] {
        return std::array{scene.frameOf("restarts_INNER"), scene.frameOf("resumes_INNER"),
                          scene.frameOf("goes_INNER")};
    };
    // The groups stand on frame 2 when the scene is ready, so 18 ticks bring them to 20, where
    // tapstop and tapplay hold them during the tap.
    scene.wait(18);
    for (const char* name : {"a_TAP", "b_TAP", "c_TAP"}) scene.child.tap(scene.child.see(name));
    scene.wait(8);
    EXPECT_THAT(frames(), ElementsAre(20, 20, 28));
    // The ten-frame figures finish nine ticks after the tap. By the twelfth, the tapplay group has
    // gone on from 20 to 23, while the tapstop group has begun again at 1 and reached 3.
    scene.wait(4);
    EXPECT_THAT(frames(), ElementsAre(3, 23, 32));
}

TEST(TapEngine, AMultiPartPlaysItsHolderAndReturnsAtTheHoldersEnd) {
    const Art multi = groupOf({{"a_TAP_M", resting(50)}});
    Scene scene({{"g_INNER", groupOf({{"m_MULTI", multi}, {"gap", Art()}, {"next_TAP", resting(5)}},
                                     Art(10).label("stop", 1))}});
    const Clip part = scene["g_INNER.m_MULTI.a_TAP_M"];
    // The empty "gap" clip before it must not keep the next figure from being set up.
    EXPECT_TRUE(scene["g_INNER.next_TAP"].listensFor(Pointer::tap));
    EXPECT_EQ(scene.frameOf("g_INNER"), 1);
    scene.child.tap(part);
    scene.wait(5);
    EXPECT_EQ(scene.frameOf("g_INNER"), 6);
    EXPECT_FALSE(scene.child.reach(part));
    // The holder has 10 frames and the part 50. The holder's end sends both back to frame 1 and
    // makes the part tappable again.
    scene.wait(10);
    EXPECT_EQ(scene.frameOf("g_INNER"), 1);
    EXPECT_EQ(part.currentFrame(), 1);
    EXPECT_TRUE(scene.child.reach(part));
}

TEST(TapEngine, ClipsStartThoseThatCarryTheirName) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"x_SYNC_TAP", "SYNCPLAY", true},
        {"x_TAP_ASYNC", "PLAYANOTHER", true},
        {"x_TAP", "both", true},
        {"x_TAP", "PLAYANOTHER", false},
        {"x_TAP", "SYNCPLAY", false}};
    for (const auto& [name, label, starts] : cases) {
        SCOPED_TRACE(name + std::string(" ") + label);
        const Art group = groupOf({{"friend_TAP", resting(30, {{name, 10}})}}, Art(50));
        Scene scene(
            {{name, resting(9, {{label, 3}})}, {"g_INNER", group}, {"other_TAP", resting(30)}});
        scene.tap(name);
        // The tapped clip meets its label on frame 3 after two ticks and sends the friend to frame
        // 10, the label with the clip's name; two more ticks make 12. The friend's group pauses
        // meanwhile, and other_TAP, which lacks that label, stays put.
        scene.wait(4);
        EXPECT_EQ(scene.frameOf("g_INNER.friend_TAP"), starts ? 12 : 1);
        EXPECT_EQ(scene["g_INNER"].playing(), !starts);
        EXPECT_EQ(scene.frameOf("other_TAP"), 1);
    }
}

TEST(TapEngine, InAGroupATapNameWinsOverASyncName) {
    const Art both = resting(9, {{"SYNCPLAY", 3}});
    Scene scene({{"g_INNER", groupOf({{"x_SYNC_TAP", both}, {"y_OS", both}})}});
    scene.tap("g_INNER.x_SYNC_TAP");
    scene.wait(4);
    // Playing on would have brought it to frame 5. Directly in the scene, the same name and label
    // do start a friend.
    EXPECT_EQ(scene.frameOf("g_INNER.x_SYNC_TAP"), 1);
    EXPECT_FALSE(scene["g_INNER.y_OS"].listensFor(Pointer::tap));
}

TEST(TapEngine, ASidedClipWaitsForItsPartner) {
    const Art swing = groupOf({{"ONLEFT", figure(1)},
                               {"ONRIGHT", figure(1)},
                               {"p_SYNCINNER", figure(20, {{"ONRIGHT", 5}, {"ONLEFT", 15}})}},
                              Art(30).label("stop", 1).label("ONLEFT", 10).label("ONRIGHT", 20));
    Scene scene({{"s_SYNC_D", swing}});
    scene.tap("s_SYNC_D.ONRIGHT");
    scene.tap("s_SYNC_D.ONLEFT");
    // The later tap replaces the earlier one, so the partner passes its ONRIGHT label without
    // effect. It started on frame 2 and meets ONLEFT on 15 after 13 ticks; the clip then jumps to
    // frame 10 and shows 12 two ticks later.
    scene.wait(12);
    EXPECT_EQ(scene.frameOf("s_SYNC_D"), 1);
    scene.wait(3);
    EXPECT_EQ(scene.frameOf("s_SYNC_D"), 12);
    // Nine more frames would be 21, but the ONLEFT section ends where ONRIGHT begins, on frame 20.
    scene.wait(9);
    EXPECT_EQ(scene.frameOf("s_SYNC_D"), 1);

    scene.tap("s_SYNC_D.ONLEFT");
    // Tapping the partner calls off the wait. Otherwise it would meet ONLEFT nine ticks on and the
    // clip would be at frame 13.
    scene.tap("s_SYNC_D.p_SYNCINNER");
    scene.wait(12);
    EXPECT_EQ(scene.frameOf("s_SYNC_D"), 1);
}

TEST(TapEngine, RunnersCrossTheScreen) {
    Scene scene(
        {{"back_TAP_RUNN", resting(5)}, {"away_TAP_RUNP", resting(5)}, {"a_DISABLE", figure(1)}});
    scene["back_TAP_RUNN"].setX(-29);
    scene["away_TAP_RUNP"].setX(500);
    // Runners move seven a tick. At -36 a figure 30 wide is wholly off the left edge, so it
    // re-enters from 400 + 30 = 430.
    scene.wait(1);
    EXPECT_EQ(scene["back_TAP_RUNN"].x(), -36);
    scene.wait(1);
    EXPECT_EQ(scene["back_TAP_RUNN"].x(), 430);
    EXPECT_EQ(scene["away_TAP_RUNP"].x(), 514);
    EXPECT_FALSE(scene.child.reach(scene["a_DISABLE"]));
}

}  // namespace
}  // namespace vombu::test
