/*
 * Sets up a train sorting game between wild animals, text 1, and farm animals, text 2; `tryArray`
 * holds both orders of the two, and TrainSortingGame runs the play.
 */
#include "PreK/TrainSortingGame.hpp"

namespace vombu::PreK {

class PreK_FarmVsWild final : public TrainSortingGame {
public:
    explicit PreK_FarmVsWild(Stage& stage)
        : TrainSortingGame(stage, {.textArray = {"", "Wild Animals", "Farm Animals"},
                                   .tryArray = {{{1, 2}, {2, 1}}},
                                   .oddCategory = 2,
                                   .hintHands = {"draghand", "hand_mc1"},
                                   .praiseWord = "excellent"}) {}
};

VOMBU_GAME(PreK_FarmVsWild)

}  // namespace vombu::PreK
