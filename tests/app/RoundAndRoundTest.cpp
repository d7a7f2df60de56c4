/*
 * Starts the first shipped game with one tap, then lets each game lead on to the next and expects
 * the same five, in the same order, on all three rounds.
 */
#include <gmock/gmock.h>

#include "support/ChainPlayer.hpp"

namespace vombu::test {
namespace {

TEST(FreshInstall, WithNoNetworkOneTapPlaysTheShippedGamesRoundAndRound) {
    const std::vector<std::string> lap{"PreK_ShootTheNumbers", "PreK_PopTheCorrectNumber",
                                       "PreK_MatchTheNumbers", "PreK_PeekabooNumbers",
                                       "PreK_HiddenNumbers"};
    RunningApp running;
    running.choose(lap.front());
    ChainPlayer player(running);
    for (int round = 0; round < 3; ++round) EXPECT_EQ(player.finishItems(lap.size()), lap);
}

}  // namespace
}  // namespace vombu::test
