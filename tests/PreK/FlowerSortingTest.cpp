#include <gmock/gmock.h>

#include "common/Sounds.hpp"
#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

constexpr double screenWidth = 1280;  // as a session opens by default

constexpr const char* shapesGame = "PreK_ShapesSorting";
constexpr const char* butterfliesGame = "PreK_SortTheButterflies";

// Of the shapes, the thing's own frame is its kind, and a sorted one is hidden. A butterfly shows
// its colour on its wings, `a`, and rests where it was sorted.
struct Flowers : GameSession {
    explicit Flowers(const std::string& name, std::uint64_t seed = 1)
        : GameSession(name, {.seed = seed}), wings(name == butterfliesGame) {
        child.waitUntil([this] { return root && root.find("leafAni"); });
    }

    std::vector<Clip> things() const { return root.childrenContaining("ButterFly"); }
    Clip zone(int number) const { return root["activity_mc.o" + std::to_string(number)]; }
    int flowerKind(int number) const {
        return root["activity_mc.flower" + std::to_string(number)].currentFrame();
    }
    int kindOf(const Clip& thing) const {
        return wings ? thing["a"].currentFrame() : thing.currentFrame();
    }
    bool sorted(const Clip& thing) const {
        return wings ? thing["a.b"].currentFrame() == 2 : !thing.visible();
    }

    // The zone of the flower that shows the thing's kind, or of the other one.
    Clip zoneFor(const Clip& thing, bool right) const {
        const bool first = kindOf(thing) == flowerKind(1);
        return zone(first == right ? 1 : 2);
    }
    std::vector<Clip> unsorted() const {
        std::vector<Clip> left = things();
        std::erase_if(left, [this](const Clip& thing) { return sorted(thing); });
        return left;
    }
    void waitForPlay() {
        child.waitUntil([this] {
            const std::vector<Clip> left = unsorted();
            return left.size() == 6 && left.front().listensFor(Pointer::press);
        });
    }
    // As a flying thing comes within reach, out from under the others.
    void drag(const Clip& thing, bool right) {
        child.waitUntil([&] { return child.reach(thing).has_value(); });
        child.drag(thing, zoneFor(thing, right));
    }
    void sortAll() {
        for (const Clip& thing : unsorted()) drag(thing, true);
    }
    int praises() const {
        int heard = 0;
        for (const std::string_view word : appreciationWords) heard += child.timesHeard(word);
        return heard;
    }

    const bool wings;
};

struct FlowerSorting : testing::TestWithParam<const char*> {};

TEST_P(FlowerSorting, ThreeRoundsOfTwoDifferentKindsAreSortedBehindTheLeaves) {
    Flowers game(GetParam());
    Player& child = game.child;
    const Clip leaves = game["leafAni"];

    // They set out from beyond the top corners, three on each side.
    std::vector<double> starts;
    for (const Clip& thing : game.things()) {
        EXPECT_EQ(thing.y(), 0);
        starts.push_back(thing.x());
    }
    EXPECT_THAT(starts, testing::UnorderedElementsAre(-50, -50, -50, screenWidth + 50,
                                                      screenWidth + 50, screenWidth + 50));

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            EXPECT_FALSE(game.things()[0].listensFor(Pointer::press)) << "not before the prompt";
        }
        game.waitForPlay();
        EXPECT_NE(game.flowerKind(1), game.flowerKind(2));
        std::map<int, int> kinds;
        for (const Clip& thing : game.things()) ++kinds[game.kindOf(thing)];
        EXPECT_EQ(kinds, (std::map<int, int>{{game.flowerKind(1), 3}, {game.flowerKind(2), 3}}));

        child.forgetSounds();
        const Clip stray = game.unsorted().front();
        game.drag(stray, false);
        EXPECT_EQ(child.timesHeard("Sfx pick"), 1);
        EXPECT_EQ(child.timesHeard("UhohLady1"), 1);
        EXPECT_FALSE(game.sorted(stray));

        child.forgetSounds();
        game.sortAll();
        EXPECT_EQ(child.timesHeard("SfxWindChime4"), 6);
        if (!game.wings) {
            EXPECT_EQ(game.praises(), 1) << "at once, as the last shape is sorted";
        }
        child.waitUntil([&] { return game.praises() == 1; });
        EXPECT_TRUE(game.home.visible());
        child.waitToHear("Whistle17");
        EXPECT_TRUE(leaves.visible() && leaves.playing());
        EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
        EXPECT_EQ(game.home.visible(), round < 3) << "Home goes as the last leaves close";
    }
    child.waitUntil([&] { return game.finished(); });
    EXPECT_EQ(leaves.currentFrame(), 30) << "closed";
    EXPECT_EQ(child.timesHeard("Whistle19"), 0) << "the last leaves do not open";
    EXPECT_EQ(child.timesSent(individualContentOver), 1);
}

INSTANTIATE_TEST_SUITE_P(, FlowerSorting, testing::Values(shapesGame, butterfliesGame));

TEST(ShapesSorting, EachRightDropSaysTheFlowersShape) {
    Flowers game(shapesGame);
    game.waitForPlay();
    const Clip thing = game.unsorted().front();
    const std::string_view shapes[] = {"diamond", "oval",     "square", "rectangle",
                                       "circle",  "triangle", "star"};
    game.child.forgetSounds();
    game.drag(thing, true);
    EXPECT_TRUE(game.sorted(thing));
    EXPECT_THAT(game.child.heard(),
                testing::UnorderedElementsAre(
                    "Sfx pick", std::string(shapes[game.kindOf(thing) - 1]), "SfxWindChime4"));
    EXPECT_FALSE(thing.listensFor(Pointer::press));
}

// A thing let go of anywhere but on a flower says nothing and flies on, and so does one that is
// only tapped; a thing that is held stays under the finger while the others set out again.
TEST(ShapesSorting, AThingHeldOrLetGoElsewhereFliesOnAndTheHeldOneStaysPut) {
    Flowers game(shapesGame);
    Player& child = game.child;
    game.waitForPlay();
    const Clip thing = game.unsorted().front();

    child.forgetSounds();
    child.tap(thing);
    const Point tapped = thing.position();
    child.wait(500ms);
    EXPECT_NE(thing.position(), tapped) << "it flies on";
    const Point grip = *child.reach(thing);
    child.drag(grip, {grip.x < screenWidth / 2 ? 40 : screenWidth - 40, 40});
    EXPECT_EQ(child.heard(), (std::vector<std::string>{"Sfx pick", "Sfx pick"}));
    EXPECT_FALSE(game.sorted(thing));

    // Some flight ends within 12 s, and sends all the others out again.
    const Point held = *child.reach(thing);
    child.press(held);
    const Point stillAt = thing.position();
    child.wait(13s);
    EXPECT_EQ(thing.position(), stillAt);
    child.release(held);
    child.wait(500ms);
    EXPECT_NE(thing.position(), stillAt) << "its release sends it off with the others";
}

TEST(ShapesSorting, LeftDuringTheLeavesItSendsNothing) {
    Flowers game(shapesGame);
    game.waitForPlay();
    game.sortAll();
    game.child.waitUntil([&] { return game["leafAni"].visible(); });
    game.leave();
    game.child.wait(10s);
    EXPECT_EQ(game.child.timesSent(individualContentOver), 0);
}

// A sorted butterfly rests on its flower, fifth from the back, and each says its colour.
TEST(SortTheButterflies, ASortedButterflyRestsWhereItWasLetGo) {
    Flowers game(butterfliesGame);
    Player& child = game.child;
    const std::string_view colours[] = {"light blue", "purple", "pink",      "light green",
                                        "yellow",     "red",    "dark blue", "orange"};
    game.waitForPlay();
    EXPECT_FALSE(game["cover"].visible());
    const Clip thing = game.unsorted().front();
    child.forgetSounds();
    game.drag(thing, true);
    EXPECT_TRUE(thing.visible());
    EXPECT_EQ(thing.depth(), 4);
    EXPECT_EQ(child.timesHeard(colours[game.kindOf(thing) - 1]), 1);
    const Point landed = thing.position();
    child.wait(15s);
    EXPECT_EQ(thing.position(), landed);

    // The cheer and the praise wait for the word of the last one.
    for (const Clip& other : game.unsorted()) game.drag(other, true);
    EXPECT_EQ(game.praises(), 0);
    child.waitUntil([&] { return game.praises() == 1; });
    EXPECT_EQ(child.timesHeard("Cheerkids1"), 1);
    EXPECT_TRUE(game["confetti"].visible());
    child.waitToHear("Whistle17");
    for (const Clip& butterfly : game.things()) {
        EXPECT_LT(butterfly.depth(), game["leafAni"].depth()) << "the leaves close over them";
    }
}

}  // namespace
}  // namespace vombu::test
