#include <gmock/gmock.h>

#include <map>

#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::ElementsAre;

constexpr double width = 1280, height = 720;

const std::map<std::string, std::string> shapeOf = {
    {"jelly1", "circle"}, {"jelly2", "square"}, {"jelly3", "rectangle"}, {"jelly4", "diamond"},
    {"jelly5", "heart"},  {"jelly6", "oval"},   {"jelly7", "triangle"},  {"jelly8", "star"}};

struct Kitchen : GameSession {
    Kitchen() : GameSession("PreK_SplatTheShapes") {
        child.waitUntil([this] { return root && !falling().empty(); });
    }

    std::vector<Clip> falling() const {
        std::vector<Clip> shown = root.childrenContaining("jelly");
        std::erase_if(shown, [](const Clip& jelly) { return !jelly.visible(); });
        return shown;
    }

    // The first jelly that is well in sight, and the lanes of those launched on the way to it.
    Clip nextJelly(std::vector<int>& lanes) {
        Clip found;
        std::vector<Clip> before = falling();
        child.waitUntil([&] {
            for (const Clip& jelly : falling()) {
                if (std::ranges::find(before, jelly) == before.end()) {
                    lanes.push_back(static_cast<int>(std::lround(jelly.x() / (width / 5))));
                }
                if (!found && jelly.y() > 0.2 * height && jelly.y() < 0.6 * height) found = jelly;
            }
            before = falling();
            return static_cast<bool>(found);
        });
        return found;
    }
};

TEST(SplatTheShapes, AChildSplatsFifteenJelliesAndHearsEachShape) {
    Kitchen game;
    Player& child = game.child;
    EXPECT_EQ(child.heard().front(), "splat the shapes");
    child.wait(500ms);
    EXPECT_EQ(game.falling().size(), 1) << "one jelly comes at once, the next 1.2 seconds later";

    std::vector<int> lanes{static_cast<int>(std::lround(game.falling().front().x() / (width / 5)))};
    for (int splat = 1; splat <= 15; ++splat) {
        child.forgetSounds();
        const Clip jelly = game.nextJelly(lanes);
        const Point finger = *child.reach(jelly) + Point{7, -5};
        child.tapAt(finger);
        EXPECT_FALSE(jelly.visible());
        EXPECT_THAT(child.heard(), ElementsAre(shapeOf.at(jelly.name()), "Splat1"));

        const Clip mark = game["anima" + std::to_string(splat)];
        EXPECT_TRUE(mark.visible());
        EXPECT_EQ(mark.position(), finger) << "the mark is left where the finger went down";
        EXPECT_NEAR(mark.height(), 0.3 * height, 1);
        EXPECT_TRUE(mark.tint());
    }
    EXPECT_TRUE(game.falling().empty());
    EXPECT_TRUE(game.home.visible()) << "until the last word has been said";
    EXPECT_FALSE(game["victoryAnimation"].visible());
    for (std::size_t launch = 1; launch < lanes.size(); ++launch) {
        EXPECT_NE(lanes[launch], lanes[launch - 1]);
        EXPECT_THAT(lanes[launch], testing::AllOf(testing::Ge(1), testing::Le(4)));
    }

    child.waitToHear("Cheerkids1");
    EXPECT_FALSE(game.home.visible());
    EXPECT_TRUE(game["victoryAnimation"].visible());
    EXPECT_EQ(child.timesHeard("BalloonBurst2"), 1);
    child.waitToHear("Amazing!");
    child.wait(1900ms);
    EXPECT_FALSE(game.finished());
    child.wait(200ms);
    EXPECT_TRUE(game.finished());
    EXPECT_TRUE(game.falling().empty());
}

TEST(SplatTheShapes, MarksFadeOnlyWhileAnotherIsPlayingOnceTheFirstHasSettled) {
    Kitchen game;
    std::vector<int> lanes;
    game.child.tap(game.nextJelly(lanes));
    const Clip first = game["anima1"];
    game.child.wait(2s);
    EXPECT_TRUE(first.visible());
    EXPECT_EQ(first.alpha(), 1) << "nothing fades before the first mark has settled";
    EXPECT_TRUE(first.atLastFrame());

    game.child.tap(game.nextJelly(lanes));
    game.child.wait(2s);
    const Clip second = game["anima2"];
    const double fadedWhileItPlayed = 0.02 * (second.totalFrames() - 1);
    EXPECT_NEAR(first.alpha(), 1 - fadedWhileItPlayed, 0.021) << "and not after it has settled";
    EXPECT_DOUBLE_EQ(second.alpha(), first.alpha()) << "a new mark fades as it plays";
}

}  // namespace
}  // namespace vombu::test
