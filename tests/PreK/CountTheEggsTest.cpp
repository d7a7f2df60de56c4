/*
 * Plays the egg counting game, in which eggs walk across the stage and are tapped as they pass.
 * Both tests get their targets from nextEgg, which waits until a suitable egg is within reach, and
 * then follow the numbers and cracks heard. One counts ten ordinary eggs up to the celebration;
 * the other taps a special egg and checks that the flock it releases leaves the count alone.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

struct Wood : GameSession {
    Wood() : GameSession("PreK_CountTheEggs") {
        // The check on root comes first, because find can be asked only once there is a root.
        child.waitUntil([this] { return root && root.find("confettiFinal"); });
    }

    // An egg of the walk that is well in sight, and whole.
    Clip nextEgg(bool special) {
        Clip found;
        child.waitUntil([&] {
            for (const Clip& egg : root.childrenContaining("bubble")) {
                // Between x = 384 and x = 1152, clear of both edges.
                const bool inSight = egg.x() > 0.3 * 1280 && egg.x() < 0.9 * 1280;
                if (egg.visible() && inSight && egg.currentFrame() == 36 &&
                    egg.nameContains("spl") == special) {
                    // There is no break, so when several eggs qualify at the same check the last
                    // of the children is taken.
                    found = egg;
                }
            }
            return static_cast<bool>(found);
        });
        return found;
    }
};

TEST(CountTheEggs, EachTappedEggCountsTheNextNumberUpToTen) {
    Wood game;
    Player& child = game.child;
    EXPECT_THAT(child.heard(), testing::Contains("tap the eggs"));
    child.forgetSounds();
    for (int count = 1; count <= 10; ++count) {
        const Clip egg = game.nextEgg(false);
        // Noted before the tap, as the egg would otherwise be walking on; both the number and the
        // cracking egg are held against this point.
        const Point at = egg.position();
        child.tap(egg);
        EXPECT_EQ(child.timesHeard("Crack1"), count);
        const Clip number = game["no" + std::to_string(count)];
        EXPECT_NEAR(number.x(), at.x + egg.width() / 4, 1);
        EXPECT_NEAR(number.y(), at.y, 1);
        child.wait(100ms);
        EXPECT_EQ(egg.position(), at) << "it cracks where it was tapped";
    }
    EXPECT_EQ(game.child.numbersHeard(), countingTo(10));
    EXPECT_TRUE(game.home.visible()) << "until ten has been said";
    child.waitUntil([&] { return game["confettiFinal"].visible(); });
    EXPECT_FALSE(game.home.visible());
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    const double tile = game["bg1"].x();
    child.wait(500ms);
    EXPECT_EQ(game["bg1"].x(), tile) << "the walk has stopped";
    child.waitUntil([&] { return game.finished(); });
}

TEST(CountTheEggs, ASpecialEggCountsAndLetsLooseAFlockWhoseEggsCountNothing) {
    Wood game;
    Player& child = game.child;
    const Clip special = game.nextEgg(true);
    child.forgetSounds();
    child.tap(special);
    EXPECT_EQ(game.child.numbersHeard(), (std::vector<std::string>{"1"}));

    const std::string name = special.name();
    // A name with spl21 leads to power1, one with spl11 to many1, and any other to many2.
    const Clip flock = game[name.find("spl21") != std::string::npos   ? "power1"
                            : name.find("spl11") != std::string::npos ? "many1"
                                                                      : "many2"];
    EXPECT_TRUE(flock.visible());
    child.wait(2s);
    for (const Clip& egg : flock.children()) {
        if (!child.reach(egg)) continue;
        child.tap(egg);
        break;
    }
    // One crack for the special egg and at least one for the flock's egg; if none could be
    // reached, this fails.
    EXPECT_GE(child.timesHeard("Crack1"), 2);
    EXPECT_EQ(game.child.numbersHeard(), (std::vector<std::string>{"1"}))
        << "a flock's egg counts nothing";
    // The egg tapped above is looked at here too, so by now it must be hidden or beyond the right
    // edge.
    for (const Clip& egg : game.root.childrenContaining("bubble")) {
        if (egg.visible() && egg.x() < 1280) {
            EXPECT_FALSE(egg.nameContains("spl")) << "no special egg comes while a flock rises";
        }
    }
    child.wait(4500ms);
    EXPECT_FALSE(flock.visible()) << "its rise is over";
}

}  // namespace
}  // namespace vombu::test
