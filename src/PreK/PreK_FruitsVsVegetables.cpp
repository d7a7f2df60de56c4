/*
 * Sets up a train sorting game between fruits, text 1, and vegetables, text 2; `tryArray` holds
 * both orders of the two, and fruits are the odd category here.
 */
#include "PreK/TrainSortingGame.hpp"

namespace vombu::PreK {

class PreK_FruitsVsVegetables final : public TrainSortingGame {
public:
    explicit PreK_FruitsVsVegetables(Stage& stage)
        : TrainSortingGame(stage, {.textArray = {"", "Fruits", "Vegetables"},
                                   .tryArray = {{{1, 2}, {2, 1}}},
                                   .oddCategory = 1,
                                   .hintHands = {"draghand", "hand_mc1"},
                                   .praiseWord = "brilliant"}) {}
};

VOMBU_GAME(PreK_FruitsVsVegetables)

}  // namespace vombu::PreK
