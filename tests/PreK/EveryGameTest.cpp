// What holds for every game of the registry. A new game joins by being there.

#include <gtest/gtest.h>

#include "support/RandomPlayer.hpp"

namespace vombu::test {
namespace {

constexpr long patience = RandomFinger::longestGame / Frames(1);

struct EveryGame : testing::TestWithParam<std::string> {
    // Gives how many frames it took.
    static long playToTheEnd(GameSession& game, std::uint64_t seed) {
        RandomPlayer(game, seed).playUntil(patience);
        EXPECT_TRUE(game.finished()) << "it is stuck";
        return game.screen.stage().frame();
    }

    static void expectNothingLeft(GameSession& game) {
        const auto happenings = game.screen.log().size();
        EXPECT_EQ(game.screen.stage().runningCount(), 0);
        EXPECT_EQ(game.screen.stage().soundCount(), 0);
        game.child.wait(5s);
        EXPECT_EQ(game.screen.log().size(), happenings);
    }
};

TEST_P(EveryGame, IsFinishedByARandomPlayerOnEveryScreen) {
    for (std::uint64_t seed = 1; seed <= 3 * std::size(shapes); ++seed) {
        const Shape& shape = shapes[seed % std::size(shapes)];
        SCOPED_TRACE("seed " + std::to_string(seed) + " at " + shape.name);
        GameSession game(GetParam(), {.size = shape.size, .seed = seed});
        playToTheEnd(game, seed);
        expectNothingLeft(game);
        EXPECT_EQ(game.child.timesSent(individualContentOver), 1);
    }
}

TEST_P(EveryGame, IsFinishedWhenNoSoundCanBeLoaded) {
    GameSession game(GetParam(), {.soundsLoad = false});
    playToTheEnd(game, 1);
    EXPECT_FALSE(game.child.takeMissingSounds().empty());
}

TEST_P(EveryGame, LeavesNothingBehindWheneverItIsLeft) {
    GameSession unstarted(GetParam(), {.clipLoads = false});
    unstarted.leave();
    expectNothingLeft(unstarted);

    GameSession whole(GetParam());
    const long length = playToTheEnd(whole, 1);
    std::vector<long> frames{0, 1, length - 10};
    for (Random random(1); frames.size() < 10;) frames.push_back(random.between(0, length));
    for (const long frame : frames) {
        SCOPED_TRACE("left at frame " + std::to_string(frame));
        GameSession game(GetParam());
        RandomPlayer(game, 1).playUntil(frame);
        game.leave();
        expectNothingLeft(game);
    }
}

// The later plays know from the first when the middle and the end will come.
TEST_P(EveryGame, ReplaysExactlyAndHasItsPicturesTaken) {
    for (const Shape& shape : shapes) {
        GameSession first(GetParam(), {.size = shape.size});
        const long length = playToTheEnd(first, 1);

        GameSession second(GetParam(), {.size = shape.size});
        RandomPlayer player(second, 1);
        // Home is hidden when the final celebration starts, but for a game that keeps it to the
        // end, whose celebration is then seen by its confetti.
        const Stage& stage = second.screen.stage();
        const auto confetti = [&] {
            const Clip shown = second.root.find("bg.confity");
            return shown && shown.visible();
        };
        while (second.home.visible() && !second.tornDown() && !confetti()) {
            player.playUntil(stage.frame() + 1);
        }
        player.playUntil(std::min(stage.frame() + framesPerSecond * 3 / 2, length - 10));
        second.child.takePicture(shotName(GetParam(), shape, "celebration"));
        player.playUntil(patience);
        EXPECT_EQ(second.screen.stage().frame(), length);
        EXPECT_EQ(second.child.heard(), first.child.heard());

        // This child stops to look, so that no wipe or burst hides the game.
        GameSession third(GetParam(), {.size = shape.size});
        third.child.wait(2s);
        third.child.takePicture(shotName(GetParam(), shape, "start"));
        RandomPlayer(third, 1).playUntil(length * 2 / 5);
        third.screen.stage().release({});  // she may be in the middle of a drag
        third.child.wait(10s);
        third.child.takePicture(shotName(GetParam(), shape, "play"));
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(allGames()),
                         [](const auto& game) { return game.param; });

}  // namespace
}  // namespace vombu::test
