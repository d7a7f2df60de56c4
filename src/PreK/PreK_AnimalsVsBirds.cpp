/*
 * Sets up TrainSortingGame to sort land animals from birds, adding no behaviour of its own;
 * textArray opens with a blank, so its labels sit at indices 1 and 2.
 */
#include "PreK/TrainSortingGame.hpp"

namespace vombu::PreK {

class PreK_AnimalsVsBirds final : public TrainSortingGame {
public:
    explicit PreK_AnimalsVsBirds(Stage& stage)
        : TrainSortingGame(stage, {.textArray = {"", "Land Animals", "Birds"},
                                   .tryArray = {{{2, 1}, {1, 2}}},
                                   .oddCategory = 1,
                                   .hintHands = {"draghand", "hand_mc1"},
                                   .praiseWord = "Amazing!"}) {}
};

VOMBU_GAME(PreK_AnimalsVsBirds)

}  // namespace vombu::PreK
