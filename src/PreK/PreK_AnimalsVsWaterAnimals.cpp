/*
 * Supplies TrainSortingGame with the labels, tries and praise for sorting water animals from land
 * animals; here index 1 of textArray is the water label and index 2 the land one.
 */
#include "PreK/TrainSortingGame.hpp"

namespace vombu::PreK {

class PreK_AnimalsVsWaterAnimals final : public TrainSortingGame {
public:
    explicit PreK_AnimalsVsWaterAnimals(Stage& stage)
        : TrainSortingGame(stage, {.textArray = {"", "Water Animals", "Land Animals"},
                                   .tryArray = {{{1, 2}, {2, 1}}},
                                   .oddCategory = 2,
                                   .hintHands = {"draghand", "hand_mc1"},
                                   .praiseWord = "that's awesome"}) {}
};

VOMBU_GAME(PreK_AnimalsVsWaterAnimals)

}  // namespace vombu::PreK
