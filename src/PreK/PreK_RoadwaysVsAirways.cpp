/*
 * Sorts airways from roadways by handing a fixed set of options to TrainSortingGame, adding no
 * behaviour of its own.
 */
#include "PreK/TrainSortingGame.hpp"

namespace vombu::PreK {

class PreK_RoadwaysVsAirways final : public TrainSortingGame {
public:
    // Designated initialisers must keep the order in which the options struct declares its fields,
    // or this won't compile.
    explicit PreK_RoadwaysVsAirways(Stage& stage)
        : TrainSortingGame(stage, {.textArray = {"", "Airways", "Roadways"},
                                   .tryArray = {{{1, 2}, {2, 1}}},
                                   .oddCategory = 2,
                                   .hintHands = {"hand_mc1", "draghand"},
                                   .praiseWord = "wonderful"}) {}
};

VOMBU_GAME(PreK_RoadwaysVsAirways)

}  // namespace vombu::PreK
