/*
 * Plays two dot joining games with the same helpers, since their pictures share one structure: the
 * dots lie in "og", the joining lines are "tar1" and onwards, and the finished drawing is "done".
 * A round waits for a picture that takes presses, joins its dots in order and then follows what
 * the finished picture does. Two tests play complete games, each with its own sounds. The
 * parameterised ones run for both games and check which gestures join a dot and where the dots lie
 * on the artwork.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "common/Sounds.hpp"
#include "support/GameSession.hpp"

namespace vombu::test {
namespace {

using testing::AnyOfArray;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto dinos = "PreK_JoinTheDots_Dinos";
constexpr auto christmas = "PreK_DotToDotChristmas";

std::vector<Clip> picturesOf(const GameSession& game) {
    // The root has other children as well; a picture is one that holds an "og".
    std::vector<Clip> pictures = game.root.children();
    std::erase_if(pictures, [](const Clip& child) { return !child.find("og"); });
    return pictures;
}

std::vector<Clip> dotsOf(const Clip& picture) {
    // The order of the children has to be the order of counting: callers take the element at index
    // 0 for dot 1.
    return picture["og"].childrenContaining("btn");
}

Clip waitForPicture(GameSession& game) {
    Clip live;
    game.child.waitUntil([&] {
        for (const Clip& picture : picturesOf(game)) {
            // Being visible is not enough, because a picture is already shown while it fades in.
            // It is ready when its first dot listens for a press.
            if (picture["og"].visible() && picture["og.btn1"].listensFor(Pointer::press)) {
                live = picture;
            }
        }
        return static_cast<bool>(live);
    });
    return live;
}

// Afterwards she has heard only what came after the counting.
void joinEveryDot(GameSession& game, const Clip& picture) {
    for (int number = 1; const Clip& dot : dotsOf(picture)) {
        game.child.forgetSounds();
        game.child.tap(dot);
        EXPECT_THAT(game.child.heard(), ElementsAre(std::to_string(number++)));
    }
    game.child.forgetSounds();
    // One more tap on the last dot must go unheard: both callers compare the complete list of
    // sounds from here on, and no number is in it.
    game.child.tap(dotsOf(picture).back());
    game.child.waitUntil([&] { return picture["done"].visible(); });
    EXPECT_FALSE(picture["og"].visible());
    EXPECT_FALSE(picture["tar1"].visible());
}

void expectCelebration(GameSession& game) {
    game.child.waitToHear("Cheerkids1");
    EXPECT_EQ(game.child.timesHeard("BalloonBurst2"), 1);
    EXPECT_FALSE(game.home.visible());
    game.child.waitUntil([&] { return game.finished(); });
}

TEST(JoinTheDotsDinos, AChildDrawsFiveDinosaursWhichLeaveByTheirOwnSide) {
    GameSession game(dinos);
    game.child.wait(900ms);
    EXPECT_THAT(game.child.heard(), ElementsAre("Bg2", "join the dots"));
    for (const Clip& picture : picturesOf(game)) {
        EXPECT_FALSE(picture["og.btn1"].listensFor(Pointer::press)) << "it is still fading in";
    }

    std::set<std::string> drawn;
    for (int round = 1; round <= 5; ++round) {
        const Clip picture = waitForPicture(game);
        // Five names in the set at the end mean that no picture came twice.
        drawn.insert(picture.name());
        EXPECT_EQ(game["handmc"].visible(), round == 1);
        joinEveryDot(game, picture);
        game.child.waitToHear("Whistle18");
        EXPECT_THAT(game.child.heard(),
                    ElementsAre("SfxWindChime1", AnyOfArray(rewardSndArray), "Whistle18"));
        game.child.waitUntil([&] { return !picture["done"].visible(); });
        // The last digit of the name decides: odd leaves to the right, even to the left. A picture
        // ending in 3 therefore finishes at x = 1280 + its width, one ending in 4 at minus that.
        const double side = (picture.name().back() - '0') % 2 == 1 ? 1 : -1;
        EXPECT_NEAR(picture.x(), side * (1280 + picture.width()), 0.01);
    }
    EXPECT_EQ(drawn.size(), 5);
    expectCelebration(game);
}

TEST(DotToDotChristmas, EveryPictureIsNamedAndMakesItsOwnSounds) {
    // The index is the number in the picture's name. Each entry starts with the spoken name,
    // followed by the sounds of that picture, if it has any.
    const std::vector<std::string> expected[] = {{"candle", "Bells2"},
                                                 {"teddy bear", "Boing7"},
                                                 {"candle"},
                                                 {"christmas ornament", "SfxWindChime17"},
                                                 {"gift"},
                                                 {"santa hat", "Boing1"},
                                                 {"santa claus", "hohoho", "WhistleLowPitch8"},
                                                 {"lantern", "Sfx9"},
                                                 {"pudding", "WhistleShort1", "WhistleLowPitch8"},
                                                 {"santa coat"},
                                                 {"star", "Ding1"},
                                                 {"stocking", "Flute2"},
                                                 {"christmas tree", "WhistleLowPitch8"},
                                                 {"sleigh", "WhistleLowPitch8"},
                                                 {"candy cane", "WhistleLowPitch8"}};
    std::set<int> drawn;
    // A game shows five of the fifteen pictures, so at least three games are needed. Further seeds
    // are tried until each picture has come up, or until 39 games have been played, in which case
    // the last check fails.
    for (std::uint64_t seed = 1; drawn.size() < std::size(expected) && seed < 40; ++seed) {
        GameSession game(christmas, {.seed = seed});
        game.child.waitToHear("Bg8");
        for (int round = 1; round <= 5; ++round) {
            const Clip picture = waitForPicture(game);
            // Drops the three letters before the number.
            const int number = std::stoi(picture.name().substr(3));
            drawn.insert(number);
            joinEveryDot(game, picture);
            // The whole list is compared, so the finished picture must first have played far
            // enough to make its sounds.
            game.child.waitUntil([&] { return picture["done"].atSecondToLastFrame(); });
            std::vector<std::string> sounds = expected[number];
            sounds.insert(sounds.begin(), "SfxWindChime1");
            EXPECT_EQ(game.child.heard(), sounds);
        }
        expectCelebration(game);
    }
    EXPECT_EQ(drawn.size(), std::size(expected));
}

struct DotToDot : testing::TestWithParam<std::string> {
    GameSession game{GetParam()};
    // These references are bound from game, which must stay declared before them, as members are
    // initialised in the order of declaration.
    Player& child = game.child;
    Stage& stage = game.screen.stage();
};

TEST_P(DotToDot, OnlyAReleaseOnThePulsingDotJoinsItExceptForTheFirst) {
    const Clip picture = waitForPicture(game);
    const auto at = [&](int number) { return dotsOf(picture)[number - 1].stagePosition(); };
    const Point nowhere{1270, 10};
    child.wait(300ms);
    child.forgetSounds();
    EXPECT_NEAR(picture["og.btn1"].scaleX(), 1.4, 0.05);
    EXPECT_EQ(game["handmc"].position(), at(1));

    stage.press(at(1));
    // The first dot is where the games differ: one counts it at the press, the other only at the
    // release. In both, the release may be anywhere.
    EXPECT_EQ(child.timesHeard("1"), GetParam() == christmas ? 1 : 0);
    stage.release(nowhere);
    EXPECT_THAT(child.heard(), ElementsAre("1"));
    EXPECT_EQ(picture["og.btn1"].scaleX(), 1);
    EXPECT_EQ(game["handmc"].position(), at(2));

    child.forgetSounds();
    // With dot 2 next, none of these may join it: taps on its neighbours, a drag away from it, or
    // drags that end on it but start on empty stage or on dot 3, which is not joined yet.
    child.tapAt(at(1));
    child.tapAt(at(3));
    child.drag(at(2), nowhere);
    child.drag(nowhere, at(2));
    child.drag(at(3), at(2));
    EXPECT_THAT(child.heard(), IsEmpty());
    EXPECT_FALSE(picture["tar1"].visible());

    child.drag(at(1), at(2));
    EXPECT_FALSE(game["handmc"].visible());
    // The drag starts from dot 1 although dot 2 was joined last, so it need not set out from the
    // latest dot.
    child.drag(at(1), at(3));
    EXPECT_THAT(child.heard(), ElementsAre("2", "3"));
    EXPECT_EQ(game["stars"].position(), at(3));
    child.wait(2s);
    // Line n runs up to dot n + 1: with three dots joined, tar2 is fully drawn and tar3 has still
    // to appear.
    EXPECT_TRUE(picture["tar2"].visible() && picture["tar2"].atLastFrame());
    EXPECT_FALSE(picture["tar3"].visible());
}

// Goes by the painted pixels: close round a dot there must be both body and background.
TEST_P(DotToDot, DotsAreFewAndApartAndLieOnTheEdgeOfThePictureThatAppears) {
    // fingerRoom comes to 79.2 pixels, the least distance between the centres of two dots.
    constexpr double nearby = 12, fingerRoom = 0.11 * 720;  // pixels
    const Clip first = waitForPicture(game);
    // Everything is hidden first, so that only the picture under test can be hit at a point.
    for (const Clip& picture : picturesOf(game)) picture.hide();
    for (const Clip& picture : picturesOf(game)) {
        // Each picture takes the scale and place of the one the game chose, because the distances
        // below are in stage pixels and depend on both.
        picture.setScale(first.scaleX());
        picture.setPosition(first.position());
        picture.show();
        picture["og"].hide();
        picture["done"].show();
        picture["done"].gotoAndStop(12);
        const Clip body = picture["done.still.body"];
        const std::vector<Clip> dots = dotsOf(picture);
        EXPECT_LE(dots.size(), 10);
        for (const Clip& dot : dots) {
            SCOPED_TRACE(dot.path());
            std::set<bool> onBody;
            for (int degrees = 0; degrees < 360; degrees += 15) {
                const Point way{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
                // Tries 24 points on a circle round the dot. A dot well inside the body would give
                // only true and one well outside only false; on the edge both turn up.
                onBody.insert(body.contains(stage.targetAt(dot.stagePosition() + way * nearby)));
            }
            EXPECT_THAT(onBody, ElementsAre(false, true));
            for (const Clip& other : dots) {
                const Point gap = other.stagePosition() - dot.stagePosition();
                // A dot is also compared with itself, at distance 0, and the first half of the
                // condition lets that pass.
                EXPECT_TRUE(other == dot || std::hypot(gap.x, gap.y) >= fingerRoom) << other.name();
            }
        }
        picture.hide();
    }
}

INSTANTIATE_TEST_SUITE_P(, DotToDot, testing::Values(dinos, christmas),
                         [](const auto& game) { return game.param; });

}  // namespace
}  // namespace vombu::test
