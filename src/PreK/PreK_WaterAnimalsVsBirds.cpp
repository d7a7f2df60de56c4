/*
 * Sets up the train-sorting game with two categories, water animals and birds, and registers it.
 * The class adds no behaviour; its constructor just hands these rules to the base.
 */
#include "PreK/TrainSortingGame.hpp"

namespace vombu::PreK {

class PreK_WaterAnimalsVsBirds final : public TrainSortingGame {
public:
    explicit PreK_WaterAnimalsVsBirds(Stage& stage)
        : TrainSortingGame(stage, {.textArray = {"", "Water Animals", "Birds"},
                                   .tryArray = {{{1, 2}, {2, 1}}},
                                   .oddCategory = 1,
                                   .hintHands = {"hand_mc1", "draghand"},
                                   .praiseWord = "fantastic"}) {}
};

VOMBU_GAME(PreK_WaterAnimalsVsBirds)

}  // namespace vombu::PreK
