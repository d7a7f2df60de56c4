/*
 * Configures the shared train sorting game for the words Summer and Winter, and adds no behaviour
 * of its own.
 */
#include "PreK/TrainSortingGame.hpp"

namespace vombu::PreK {

class PreK_SummerVsWinter final : public TrainSortingGame {
public:
    // Summer stands at index 1 of textArray and Winter at 2.
    explicit PreK_SummerVsWinter(Stage& stage)
        : TrainSortingGame(stage, {.textArray = {"", "Summer", "Winter"},
                                   .tryArray = {{{1, 2}, {2, 1}}},
                                   .oddCategory = 1,
                                   .hintHands = {"hand_mc1", "draghand"},
                                   .praiseWord = "You're right!"}) {}
};

VOMBU_GAME(PreK_SummerVsWinter)

}  // namespace vombu::PreK
