/*
 * Sends a simulated child along a walk with numbered balloons and checks the counting to ten, the
 * rows, the powers that some balloons start and the rewards. Fragments of clip names tell the
 * kinds apart, and the session struct waits until a balloon of the wanted kind is in reach. A test
 * then taps it, follows the clips that the power brings up and reads the walker's frame, where 1
 * is walking, 2 flying and 3 jumping. Sounds are forgotten before each tap or group of taps under
 * test, so that the counts belong to it alone.
 */
#include <gmock/gmock.h>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr double W = 1280, H = 720;
// The upper row is at y 180 and the lower one about 103 further down, near 283.
constexpr double upperRow = 160.0 / 640 * H, lowerRow = upperRow + H / 7;
// About 11.23 pixels.
constexpr double pace = 10.0 / 1140 * W;  // a frame, as the walk begins

bool has(const Clip& clip, std::string_view part) {
    return clip.nameContains(part);
}

struct Walk : GameSession {
    Walk() : GameSession("PreK_SantaBalloonAdventures") {
        child.waitUntil([this] { return root && root.find("confettiFinal"); });
    }

    std::vector<Clip> pool() const {
        std::vector<Clip> balloons = root.childrenContaining("balloon");
        // The burst clips carry "balloon" in their names too, as in balloon16burst, and must not
        // pass for balloons to tap.
        std::erase_if(balloons, [](const Clip& balloon) { return has(balloon, "burst"); });
        return balloons;
    }

    // A balloon of the walk that is well in sight and can be reached; it is left to float by
    // until one of the kind comes.
    std::vector<Clip> inSight() const {
        std::vector<Clip> balloons = pool();
        std::erase_if(balloons, [this](const Clip& balloon) {
            // The balloon's x must lie between 384 and 1088, away from both edges.
            const bool across = balloon.x() > 0.3 * W && balloon.x() < 0.85 * W;
            return !balloon.visible() || !across || !child.reach(balloon);
        });
        return balloons;
    }
    // A given kind may be long in coming, hence the limit of 600 seconds. When several fit in the
    // same frame, the last one in the list is returned.
    Clip nextBalloon(const std::function<bool(const Clip&)>& wanted) {
        Clip found;
        child.waitUntil(
            [&] {
                for (const Clip& balloon : inSight()) {
                    if (wanted(balloon)) found = balloon;
                }
                return static_cast<bool>(found);
            },
            600s);
        return found;
    }
    Clip nextBalloon(std::string_view kind) {
        return nextBalloon([=](const Clip& balloon) { return has(balloon, kind); });
    }
    Clip nextPlainBalloon() {
        return nextBalloon([](const Clip& balloon) { return !has(balloon, "spl"); });
    }

    int pops() const {
        int heard = 0;
        // Sounds 2 to 7 belong to ordinary pops. The giant's BalloonBurst8 is left out on purpose,
        // and its own test checks it by name.
        for (int sound = 2; sound <= 7; ++sound) {
            heard += child.timesHeard("BalloonBurst" + std::to_string(sound));
        }
        return heard;
    }
    Clip walker() const { return root["character"]; }
    // The numbers not given out yet move with the balloons, a frame at a time.
    double paceOfTheWalk() {
        // The tenth number is given out last, so until then it drifts left with the balloons and
        // its step is the pace. The call uses up one frame.
        const Clip number = root["no10"];
        const double before = number.x();
        child.wait(Frames(1));
        return before - number.x();
    }

    // Pops each balloon of the group as it comes within reach.
    void popAll(const std::vector<Clip>& balloons) {
        for (const Clip& balloon : balloons) {
            // Balloons are taken strictly in the order given, so a later one waits for its turn
            // even if it is already in reach.
            child.waitUntil([&] { return child.reach(balloon).has_value(); });
            child.tap(balloon);
        }
    }
};

TEST(SantaBalloonAdventures, EachPopCountsTheNextNumberAboveTheBalloonUpToTen) {
    Walk game;
    Player& child = game.child;
    EXPECT_THAT(child.heard(), testing::Contains("pop the balloons"));
    child.forgetSounds();
    std::vector<std::string> numbers;
    for (int count = 1; count <= 10; ++count) {
        // The last comes with another in sight.
        const Clip balloon = game.nextBalloon([&](const Clip& one) {
            // Any balloon will do for the first nine counts. The tenth must not be the trick one,
            // and a second balloon must be in sight, because another is tapped straight after it.
            return count < 10 || (!has(one, "spl5") && game.inSight().size() >= 2);
        });
        if (has(balloon, "spl5")) {
            child.tap(balloon);
            EXPECT_EQ(child.timesHeard("WhistleDouble4"), 1) << "it whistles and counts nothing";
            EXPECT_TRUE(child.numbersHeard().empty());
            child.forgetSounds();
            // The loop's own increment cancels this, so the same number is tried again: at 4 the
            // count falls to 3 and returns to 4.
            --count;
            continue;
        }
        // The place is read before the tap, because the number has to appear where the balloon was
        // at that moment.
        const Point at = balloon.position();
        const bool chimes = has(balloon, "spl6");
        child.tap(balloon);
        EXPECT_EQ(game.pops(), 1);
        if (count == 10) {
            // A pop while ten is being said shows and says nothing more, and the end comes once.
            child.tap(game.inSight().front());
            EXPECT_TRUE(game.home.visible()) << "until ten has been said";
        }
        EXPECT_EQ(child.timesHeard("SfxWindChime1"), chimes ? 1 : 0);
        const Clip number = game["no" + std::to_string(count)];
        EXPECT_NEAR(number.x(), at.x, 1);
        EXPECT_NEAR(number.y(), at.y - 25, 1);
        EXPECT_FALSE(balloon.visible());
        // The burst's name is the balloon's without its "spl" part: balloon16spl2 gives
        // balloon16burst. A plain name has no such part, so find() returns npos and substr() keeps
        // the whole name.
        EXPECT_TRUE(game[balloon.name().substr(0, balloon.name().find("spl")) + "burst"].visible());
        child.wait(1s);
        // That is 100.8 pixels.
        EXPECT_NEAR(number.height(), 0.14 * H, 1) << "it does not grow";
        EXPECT_LT(number.x(), at.x) << "it drifts on with the walk";
        // Each count's numbers are copied before the sounds are forgotten. After the tenth they
        // are kept, because the checks at the end still need them.
        std::ranges::copy(child.numbersHeard(), std::back_inserter(numbers));
        if (count < 10) child.forgetSounds();
    }
    EXPECT_EQ(numbers, countingTo(10));
    child.waitUntil([&] { return game["confettiFinal"].visible(); });
    EXPECT_FALSE(game.home.visible());
    const double tile = game["bg1"].x();
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(game["bg1"].x(), tile) << "the walk has stopped";
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    // The sounds since the ninth pop are still there, so a lone "10" proves that the extra tap was
    // not counted.
    EXPECT_EQ(child.numbersHeard(), std::vector<std::string>{"10"});
    for (const Clip& balloon : game.pool()) EXPECT_FALSE(balloon.visible());
}

TEST(SantaBalloonAdventures, BalloonsComeOnTheTwoRowsInTurnAndTheTrickOneOnlyLow) {
    Walk game;
    Player& child = game.child;
    std::vector<Clip> shown;
    std::vector<double> rows;
    int tricks = 0;
    child.waitUntil(
        [&] {
            for (const Clip& balloon : game.pool()) {
                // This is asked before the list changes. A balloon stays listed while it shows and
                // is struck off when hidden, so each new appearance is measured once.
                const bool wasShown = std::ranges::find(shown, balloon) != shown.end();
                if (!balloon.visible()) std::erase(shown, balloon);
                if (!balloon.visible() || wasShown) continue;
                shown.push_back(balloon);
                rows.push_back(balloon.y());
                const double height = balloon.height() / H;
                // Heights run from 0.31 to 0.49 of the screen, about 223 to 353 pixels. The trick
                // balloon stops at 0.4, halfway between them, or 288 pixels.
                EXPECT_GE(height, 0.31 - 1e-6);
                EXPECT_LT(height, 0.49);
                if (has(balloon, "spl5")) {
                    ++tricks;
                    EXPECT_NEAR(balloon.y(), lowerRow, 1) << "it never comes on the upper row";
                    EXPECT_LE(height, 0.4 + 1e-6) << "nor larger than the others' middle";
                }
            }
            return tricks >= 3;
        },
        1200s);
    ASSERT_GE(rows.size(), 4u);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Even entries, counted from 0, are near 283 and odd ones at 180. The size check above
        // makes sure that at least two full turns were seen.
        EXPECT_NEAR(rows[index], index % 2 == 0 ? lowerRow : upperRow, 1)
            << "the first comes low, and the rows take turns";
    }
}

TEST(SantaBalloonAdventures, TheSpeedBalloonSendsSantaFlyingFastForThreeSeconds) {
    Walk game;
    Player& child = game.child;
    EXPECT_NEAR(game.paceOfTheWalk(), pace, 1e-6);
    const Clip speed = game.nextBalloon("spl1");
    child.forgetSounds();
    child.tap(speed);
    EXPECT_EQ(child.numbersHeard(), countingTo(1)) << "it counts";
    EXPECT_EQ(game.walker().currentFrame(), 2) << "he flies";
    EXPECT_EQ(child.timesHeard("hohoho new"), 1);
    // The step must now be about 33.7 pixels, three times the usual 11.23.
    EXPECT_NEAR(game.paceOfTheWalk(), 3 * pace, 1e-6);
    // The two waits lie on either side of three seconds: at 2.9 he must still fly, and at 3.1 he
    // must be walking.
    child.wait(2900ms);
    EXPECT_EQ(game.walker().currentFrame(), 2);
    child.wait(200ms);
    EXPECT_EQ(game.walker().currentFrame(), 1) << "and walks again";
    EXPECT_NEAR(game.paceOfTheWalk(), pace, 1e-6);
}

TEST(SantaBalloonAdventures, AGroupPoppedWholeEarnsACheerConfettiAndAJump) {
    Walk game;
    Player& child = game.child;
    const Clip starter = game.nextBalloon("spl2");
    child.tap(starter);
    // Each starter owns four balloons: 1 to 4 for balloon16spl2, 5 to 8 for balloon17spl2 and 9 to
    // 12 for the remaining one.
    const int first = starter.name() == "balloon16spl2"   ? 1
                      : starter.name() == "balloon17spl2" ? 5
                                                          : 9;
    std::vector<Clip> group;
    for (int number = first; number < first + 4; ++number) {
        const Clip balloon = game["awsm" + std::to_string(number)];
        EXPECT_TRUE(balloon.visible());
        // The group runs from right to left, at x 1024, 768, 512 and 256.
        EXPECT_NEAR(balloon.x(), W - (number - first + 1) * W / 5, 1) << "0.8, 0.6, 0.4, 0.2 W";
        EXPECT_GT(balloon.y(), H);
        group.push_back(balloon);
    }
    child.forgetSounds();
    // No balloon that starts a power comes while this one runs, unless one that was already on its
    // way floats off unpopped, which lets them come again.
    const auto startsAPower = [](const Clip& balloon) {
        return has(balloon, "spl2") || has(balloon, "spl3") || has(balloon, "spl4");
    };
    // This has to be known before the group is popped, since it decides whether the watch below
    // can hold.
    const bool anotherOnItsWay = std::ranges::any_of(game.pool(), [&](const Clip& balloon) {
        return balloon.visible() && startsAPower(balloon);
    });
    Scope watching{child.screen.stage()};
    if (!anotherOnItsWay) {
        watching.everyFrame([&] {
            for (const Clip& balloon : game.pool()) {
                // Just the balloons beyond the right edge are checked, because that is where new
                // ones come in.
                if (balloon.visible() && balloon.x() > W) {
                    EXPECT_FALSE(startsAPower(balloon)) << balloon.name();
                }
            }
        });
    }
    game.popAll(group);
    EXPECT_TRUE(child.numbersHeard().empty()) << "a group's balloons count nothing";
    EXPECT_EQ(child.timesHeard("Cheerkids2"), 1);
    EXPECT_TRUE(game["confetti"].visible());
    EXPECT_EQ(game.walker().currentFrame(), 3) << "he jumps for joy";
    for (const Clip& balloon : group) EXPECT_FALSE(balloon.visible());
    child.waitUntil([&] { return !game["confetti"].visible(); });
    EXPECT_EQ(game.walker().currentFrame(), 1);
}

TEST(SantaBalloonAdventures, AGroupLeftAloneIsGoneOnceItsFirstBalloonHasRisenAway) {
    Walk game;
    Player& child = game.child;
    child.tap(game.nextBalloon("spl2"));
    child.forgetSounds();
    // The test does not know which starter it got, so the first balloon of the group that now
    // shows gives it away.
    const Clip first = game[game["awsm1"].visible()   ? "awsm1"
                            : game["awsm5"].visible() ? "awsm5"
                                                      : "awsm9"];
    // y is the balloon's middle, so adding half its height gives the lower edge. Once that is
    // above the top of the screen, one more frame is allowed for hiding it.
    child.waitUntil([&] { return first.y() + first.height() / 2 < 0; });
    child.wait(Frames(1));
    EXPECT_FALSE(first.visible());
    EXPECT_EQ(child.timesHeard("Cheerkids2"), 0);
}

TEST(SantaBalloonAdventures, TheGiantPopsWithItsOwnBangAndCountsNothing) {
    Walk game;
    Player& child = game.child;
    const Clip starter = game.nextBalloon("spl3");
    child.tap(starter);
    const std::string name = starter.name();
    // find() returning 0 means that the name begins with that text, so balloon21 leads to big1 and
    // balloon22 to big2.
    const Clip giant = game[name.find("balloon21") == 0   ? "big1"
                            : name.find("balloon22") == 0 ? "big2"
                                                          : "big3"];
    EXPECT_TRUE(giant.visible());
    // At 1080 pixels it is taller than the screen.
    EXPECT_NEAR(giant.height(), 1.5 * H, 1);
    EXPECT_NEAR(giant.x(), W / 2, 1);
    child.forgetSounds();
    child.waitUntil([&] { return child.reach(giant).has_value(); });
    child.tap(giant);
    EXPECT_EQ(child.timesHeard("BalloonBurst8"), 1);
    EXPECT_TRUE(child.numbersHeard().empty());
    EXPECT_FALSE(giant.visible());
    EXPECT_TRUE(game[giant.name() + "burst"].visible());
    EXPECT_EQ(child.timesHeard("Cheerkids2"), 0) << "no reward";
}

TEST(SantaBalloonAdventures, AWholeSwarmPoppedLandsSantaInStepAndRewardsHim) {
    Walk game;
    Player& child = game.child;
    child.tap(game.nextBalloon("spl4"));
    const Clip many = game["many"];
    EXPECT_TRUE(many.visible());
    EXPECT_EQ(game.walker().currentFrame(), 3) << "he jumps as the swarm rises";
    std::vector<Clip> swarm;
    for (int number = 1; number <= 15; ++number) {
        // The fifteen balloons are children of one clip, so they are looked up inside it and not
        // in root.
        swarm.push_back(many["many" + std::to_string(number)]);
    }
    child.forgetSounds();
    game.popAll(swarm);
    EXPECT_TRUE(child.numbersHeard().empty());
    EXPECT_EQ(child.timesHeard("Cheerkids2"), 1);
    // With the last balloon gone, the clip that holds them must be hidden too.
    EXPECT_FALSE(many.visible());
    EXPECT_EQ(game.walker().currentFrame(), 3) << "and again for his reward";
    child.waitUntil([&] { return !game["confetti"].visible(); });
    EXPECT_EQ(game.walker().currentFrame(), 1);
}

}  // namespace
}  // namespace vombu::test
