/*
 * Hatches eggs through a simulated child in a game of shapes and a game of numbers. Nest finds the
 * visible egg and surprise, and its hatch() taps one egg through its cracks and returns once the
 * surprise has gone again, so that calls can follow one another. The tests then compare the names
 * of what came out and count the sounds.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

struct Nest : GameSession {
    explicit Nest(const std::string& name) : GameSession(name) {
        child.waitUntil([this] { return root && root.find("conf"); });
    }

    // Gives an empty Clip, which tests as false, when no egg is visible; hatch() waits on that.
    // surprise() works the same way.
    Clip egg() const {
        for (const Clip& egg : root.childrenContaining("egg")) {
            if (egg.visible()) return egg;
        }
        return {};
    }
    Clip surprise() const {
        for (const Clip& surprise : root.childrenContaining("anim")) {
            if (surprise.visible()) return surprise;
        }
        return {};
    }

    // Taps through the three cracks, and on the way in if it can, and gives what comes out.
    Clip hatch() {
        child.waitUntil([this] { return static_cast<bool>(egg()); });
        const Clip coming = egg();
        // Counts are taken from here, since a caller need not clear the sounds between eggs.
        const int cracks = child.timesHeard("Crack1");
        // reach gives nothing while the egg cannot be touched, and at "stop" a tap would already
        // crack it; in both cases the early tap is left out.
        if (const std::optional<Point> inSight = child.reach(coming);
            inSight && coming.frameLabel() != "stop") {
            child.tapAt(*inSight);
            EXPECT_EQ(child.timesHeard("Crack1"), cracks) << "a tap on the way in does nothing";
        }
        child.waitUntil([&] { return coming.frameLabel() == "stop"; });
        for (int tap = 1; tap <= 3; ++tap) {
            child.tap(coming);
            EXPECT_EQ(child.timesHeard("Crack1"), cracks + tap);
        }
        child.tapAt(*child.reach(coming));
        EXPECT_EQ(child.timesHeard("Crack1"), cracks + 3) << "a fourth tap does nothing";
        child.waitUntil([this] { return static_cast<bool>(surprise()); });
        const Clip out = surprise();
        EXPECT_EQ(out.position(), coming.position());
        // Without this wait the next hatch() could take this surprise for its own.
        child.waitUntil([&] { return !out.visible(); });
        return out;
    }
};

TEST(SurpriseShapes, FiveEggsHatchFiveDifferentShapesEachWithItsName) {
    Nest game("PreK_SurpriseShapes");
    Player& child = game.child;
    child.wait(900ms);
    EXPECT_THAT(child.heard(), testing::IsSupersetOf({"Whistle5", "SfxWoodenHit7", "tap the egg"}));

    std::set<std::string> hatched;
    for (int egg = 1; egg <= 5; ++egg) {
        child.forgetSounds();
        const Clip surprise = game.hatch();
        hatched.insert(surprise.name());
        EXPECT_EQ(child.timesHeard("Crack1"), 3);
        // Seven shapes for five eggs. A surprise not listed here makes at() throw, which fails the
        // test.
        const std::map<std::string, std::string> names = {
            {"anim1", "heart"},     {"anim3", "circle"}, {"anim5", "square"},
            {"anim7", "triangle"},  {"anim9", "star"},   {"anim11", "diamond"},
            {"anim13", "rectangle"}};
        EXPECT_EQ(child.timesHeard(names.at(surprise.name())), 1);
        EXPECT_EQ(game.home.visible(), egg < 5);
    }
    EXPECT_EQ(hatched.size(), 5);
    EXPECT_TRUE(game["conf"].visible());
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    child.waitUntil([&] { return game.finished(); });
    EXPECT_FALSE(game["conf"].visible());
}

TEST(SurpriseNumbers, TenEggsHatchOneToTenInOrder) {
    Nest game("PreK_SurpriseNumbers");
    std::vector<std::string> hatched;
    game.child.forgetSounds();
    for (int egg = 1; egg <= 10; ++egg) {
        hatched.push_back(game.hatch().name());
        EXPECT_EQ(game.child.timesHeard(std::to_string(egg)), 1);
        // The sounds are cleared only before the loop, so the chimes add up, one for each egg.
        EXPECT_EQ(game.child.timesHeard("SfxWindChime4"), egg);
    }
    EXPECT_THAT(hatched, ElementsAre("anim1", "anim2", "anim3", "anim4", "anim5", "anim6", "anim7",
                                     "anim8", "anim9", "anim10"));
    EXPECT_EQ(game.child.timesHeard("Whistle1"), 3);
    game.child.waitUntil([&] { return game.finished(); });
}

TEST(SurpriseShapes, OnlyTheShakingChildOfThePresentCrackSoundsTheShake) {
    Nest game("PreK_SurpriseShapes");
    Player& child = game.child;
    child.waitUntil([&] { return game.egg() && game.egg().frameLabel() == "stop"; });
    const Clip egg = game.egg();
    // The three names follow the three cracks: the tap at the end of each pass brings on the next.
    for (const char* shaking : {"soundcheck", "soundcheck2", "soundcheck3"}) {
        SCOPED_TRACE(shaking);
        ASSERT_TRUE(egg.find(shaking));
        child.forgetSounds();
        child.waitUntil([&] { return egg[shaking].frameLabel() == "stop"; });
        // Just over one frame at 30 a second, so that the shake has been sounded before it is
        // counted.
        child.wait(34ms);
        EXPECT_EQ(child.timesHeard("Egg Shake"), 1);
        child.tap(egg);
    }
}

}  // namespace
}  // namespace vombu::test
