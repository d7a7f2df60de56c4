#include "PreK/PuzzleFeedGame.hpp"

namespace vombu::PreK {

// The numbers 1 to 10 in turn, each pieced together on a picnic rug and fed to a monster.
class PreK_TastyNumbers final : public PuzzleFeedGame {
public:
    explicit PreK_TastyNumbers(Stage& stage)
        : PuzzleFeedGame(stage,
                         {.measure = Measure::full,
                          .puzzle = "Numbers",
                          .puzzleHeight = 0.6,
                          .slots = 20,
                          .rounds = 10,
                          .slotsEachMonster = 5,
                          .eatingLooks = 5,
                          .tableHeight = 0.4,
                          .tableDrop = 0,
                          .confettiHeight = 1,
                          .monstersStand = false},
                         // Entry i is the slot that shows the number i + 1; the game starts at the
                         // first, so the last ten are never played.
                         {15, 5, 16, 6, 17, 10, 18, 11, 12, 7, 0, 19, 13, 14, 8, 9, 1, 2, 3, 4}) {}

private:
    void sayFigure(int round, int /*slot*/) override { sayNumber(round); }
};

VOMBU_GAME(PreK_TastyNumbers)

}  // namespace vombu::PreK
