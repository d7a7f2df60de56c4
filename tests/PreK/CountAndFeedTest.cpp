/*
 * Four monsters take turns to eat a heap of fruits that is counted aloud, and the tests play this
 * both with the game's own clips and with a small drawn substitute. Which monster begs is read
 * from the visibility of its clips, whose names share a number and differ in a suffix. A round
 * runs from counting to begging, the press on the button, the meal, the burp and the retreat, and
 * the button works only during the begging. The drawn version lets a test choose the frame labels
 * that name sounds.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "PreK/Registry.hpp"
#include "support/GameSession.hpp"
#include "support/Sketch.hpp"

namespace vombu::test {
namespace {

constexpr int mostFruits = 10;

// Builds the path of one of a monster's clips: number 2 with _beforefeeding gives
// bg.monster2_beforefeeding, and without a suffix it is the eating clip.
std::string monsterName(int number, std::string_view suffix = "") {
    return "bg.monster" + std::to_string(number) + std::string(suffix);
}

struct Picnic : GameSession {
    Picnic() : GameSession("PreK_CountAndFeed") {}

    Clip feedButton() const { return root["feed_btn.button"]; }
    Clip clipOf(int number, std::string_view suffix = "") const {
        return root[monsterName(number, suffix)];
    }
    // The one that is waiting to be fed, if any.
    int waiting() const {
        for (int number = 1; number <= 4; ++number) {
            if (clipOf(number, "_beforefeeding").visible()) return number;
        }
        // Monsters count from 1, so 0 is free to mean that nobody is begging.
        return 0;
    }
    std::vector<Clip> shownFruits(const Clip& holder) const {
        std::vector<Clip> shown;
        for (int number = 1; number <= mostFruits; ++number) {
            // Holders keep ten fruit clips, and the number that are visible is the size of the
            // heap. The table and the eating monster are read in the same way.
            const Clip fruit = holder["fruit" + std::to_string(number)];
            if (fruit.visible()) shown.push_back(fruit);
        }
        return shown;
    }
    void waitForAMonsterToBeg() {
        child.waitUntil([this] { return waiting() != 0; });
    }
};

// Five rounds, each with a heap counted aloud, a press, a meal and its number said again.
TEST(CountAndFeed, EachOfFourMonstersInTurnEatsTheFruitsCountedAndSaysHowMany) {
    Picnic game;
    Player& child = game.child;
    int previous = 0;
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Cleared before the wait, because the fruits of this round are counted aloud during it.
        child.forgetSounds();
        game.waitForAMonsterToBeg();
        const int monster = game.waiting();
        if (previous != 0) {
            // The turn goes round: 1 is followed by 2, and 4 by 4 % 4 + 1 = 1. The first monster
            // may be any of them.
            EXPECT_EQ(monster, previous % 4 + 1) << "the next one comes";
        }
        previous = monster;

        const std::vector<Clip> onTable = game.shownFruits(game["bg.fruittable"]);
        const int count = static_cast<int>(onTable.size());
        // With no fruits the later calls to front() would have nothing to take, so the test stops
        // here.
        ASSERT_GE(count, 1);
        EXPECT_EQ(child.numbersHeard(), countingTo(count)) << "each fruit is counted as it comes";
        for (const Clip& fruit : onTable) {
            EXPECT_EQ(fruit.currentFrame(), onTable.front().currentFrame()) << "all of one kind";
        }

        child.tap(game.feedButton());
        const Clip eating = game.clipOf(monster);
        EXPECT_TRUE(eating.visible());
        EXPECT_FALSE(game["bg.fruittable"].visible()) << "the fruits go to the monster";
        EXPECT_EQ(game.shownFruits(eating).size(), onTable.size());
        EXPECT_EQ(game.shownFruits(eating).front().currentFrame(), onTable.front().currentFrame());

        child.waitUntil([&] { return game.clipOf(monster, "_retreatAnimation").visible(); });
        EXPECT_EQ(child.timesHeard("Burp2"), 1);
        std::vector<std::string> numbers = countingTo(count);
        // For three fruits the numbers heard are 1, 2, 3 and then 3 again.
        numbers.push_back(std::to_string(count));
        EXPECT_EQ(child.numbersHeard(), numbers) << "it says how many it ate";
    }
    child.waitToHear("BalloonBurst2");
    EXPECT_TRUE(game["bg.confity"].visible());
    EXPECT_EQ(child.timesSent("individualContentOver"), 0) << "not before the confetti ends";
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(child.timesSent("individualContentOver"), 1);
}

TEST(CountAndFeed, TheButtonFeedsOnceAndOnlyWhileTheMonsterBegs) {
    Picnic game;
    Player& child = game.child;
    child.wait(1s);
    child.tap(game.feedButton());
    EXPECT_EQ(child.timesHeard("Sfx pick"), 0) << "not while the fruits are counted";

    game.waitForAMonsterToBeg();
    const int monster = game.waiting();
    // The point is kept because the release is placed relative to it.
    const Point onButton = *child.reach(game.feedButton());
    child.press(onButton);
    child.wait(100ms);
    EXPECT_FALSE(game.clipOf(monster).visible()) << "a press alone does not feed";
    // Far enough to the side and above to be off the spot that was pressed, so the release need
    // not hit the button.
    child.release({onButton.x + 400, onButton.y - 300});
    EXPECT_TRUE(game.clipOf(monster).visible()) << "released anywhere, it feeds";
    child.tap(game.feedButton());
    // The count covers the whole test: the early tap and the one during the meal add nothing.
    EXPECT_EQ(child.timesHeard("Sfx pick"), 1) << "one meal at a time";
}

// A game clip of the least that the game needs, whose monsters' labels name sounds.
art::Art labelledPicnic(const std::vector<std::string>& labels) {
    using namespace art;
    const auto block = [] { return rectangle(Rect::centred(20, 20), {0x88cc88}); };
    const auto timeline = [&](int frames) {
        const Art clip(frames);
        clip.add(block());
        return clip;
    };
    // Adds count children to the clip, named by the prefix and a number from 1, as the game looks
    // them up.
    const auto holding = [&](const Art& clip, const std::string& prefix, int count, int frames) {
        for (int number = 1; number <= count; ++number) {
            clip.add(prefix + std::to_string(number), timeline(frames));
        }
        return clip;
    };
    const Art bg = Art().box(backdropBox);
    bg.add(rectangle({-800, -320, 1600, 640}, {0xeeeeee}));
    bg.add("fruittable", holding(timeline(1), "fruit", mostFruits, 5));
    bg.add("tableup", timeline(10));
    const Art circle;
    circle.add("fruit1", timeline(1));
    const Art wheel;
    wheel.add("circle", circle);
    bg.add("wheel", wheel);
    for (int number = 1; number <= 4; ++number) {
        const std::string name = "monster" + std::to_string(number);
        const Art inner = timeline(20);
        inner.add("juice", timeline(20));
        const Art eating = holding(timeline(20), "fruit", mostFruits, 5);
        eating.add(name + "_inner", inner);
        const Art badges(mostFruits);
        for (int count = 1; count <= mostFruits; ++count) {
            // Badge n belongs to frame n, so the frame shown picks the number: frame 3 has frm3.
            badges.add("frm" + std::to_string(count), timeline(5)).on(count);
        }
        const Art burp = timeline(10);
        burp.add("numFrame", badges.startsStopped());
        const Art retreat = timeline(20);
        // Labels start on frame 2 and take one frame each, so a list of six ends on frame 7, well
        // within the 20 frames. The same labels go on three clips of each monster.
        for (int frame = 2; const std::string& label : labels) {
            for (const Art& clip : {inner, eating, retreat}) clip.label(label, frame);
            ++frame;
        }
        bg.add(name, eating);
        bg.add(name + "_appear", timeline(10));
        bg.add(name + "_beforefeeding", timeline(10));
        bg.add(name + "_burp", burp);
        bg.add(name + "_retreatAnimation", retreat);
    }
    for (const char* name : {"dragHand", "confity"}) bg.add(name, timeline(10));
    const Art root;
    root.add("bg", bg);
    root.add("displayfruit", timeline(10));
    root.add("feed_btn", timeline(1));
    for (const char* name : {"gameOverPanel", "home"}) root.add(name, timeline(1));
    return root;
}

TEST(CountAndFeed, ALabelThatClimbsOutOfItsFolderPlaysNothing) {
    EmptyStage picnic({1280, 720});
    Player child(picnic.screen);
    // Four of the six labels lead out of their folder by .. or a leading slash. The two ordinary
    // ones show that labels do sound, so silence from the others means something.
    const Clip root = picnic.show(
        labelledPicnic({"PS_eating/Chew1.mp3", "PS_../outside.mp3", "PS_eating/../../outside.mp3",
                        "DS_../../outside.mp3", "DS_/outside.mp3", "DS_yum.mp3"}));
    // The game is built straight from the registry on the drawn clip, so the test itself hands it
    // the home button and clears it away at the end.
    const auto game = PreK::registry().at("PreK.PreK_CountAndFeed")(picnic.stage);
    game->setHome(root, root["home"]);
    child.waitUntil([&] {
        return std::ranges::any_of(std::array{1, 2, 3, 4}, [&](int number) {
            return root[monsterName(number, "_beforefeeding")].visible();
        });
    });
    // The labels lie on the eating and retreat clips, so the monster must be fed before they are
    // passed.
    child.tap(root["feed_btn"]);
    child.wait(3s);  // to the end of its retreat
    game->removeAllStuff();

    // Nothing is there to be found, so every sound that was started is missing.
    const std::vector<std::string> started = child.takeMissingSounds();
    const auto times = [&](std::string_view name) {
        return std::ranges::count_if(started, [&](const std::string& sound) {
            return sound.find(name) != std::string::npos;
        });
    };
    EXPECT_EQ(times("outside"), 0);
    EXPECT_EQ(times("CommonSounds/eating/Chew1.mp3"), 3) << "once in each clip whose labels sound";
    // One start is expected, although three clips carry this label too.
    EXPECT_EQ(times("DownloadSounds/yum.mp3"), 1);
    EXPECT_TRUE(child.takeErrors().empty());
}

}  // namespace
}  // namespace vombu::test
