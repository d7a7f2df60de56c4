/*
 * Sets up the shared pairs game with a pool of eight, and speaks the number it is given for a pair
 * without any conversion.
 */
#include "PreK/PairsGame.hpp"

namespace vombu::PreK {

// Pairs of the numbers 1 to 8.
class PreK_MatchTheNumbers final : public PairsGame {
public:
    explicit PreK_MatchTheNumbers(Stage& stage)
        : PairsGame(stage, {.musicFile = freeSounds,
                            .pool = 8,
                            .cardHeights = {0.25},
                            .topRow = 0.25,
                            .bottomRow = 0.65}) {}

private:
    void sayPair(int number) override { sayNumber(number); }
};

VOMBU_GAME(PreK_MatchTheNumbers)

}  // namespace vombu::PreK
