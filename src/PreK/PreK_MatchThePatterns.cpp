#include "PreK/PairsGame.hpp"

namespace vombu::PreK {

// Pairs of ten patterns, on one of four kinds of clothes in each round.
class PreK_MatchThePatterns final : public PairsGame {
public:
    explicit PreK_MatchThePatterns(Stage& stage)
        : PairsGame(stage, {.musicFile = downloadSounds,
                            .pool = 10,
                            .cardHeights = {0.28, 0.22, 0.22, 0.18},
                            .topRow = 0.3,
                            .bottomRow = 0.7}) {}
};

VOMBU_GAME(PreK_MatchThePatterns)

}  // namespace vombu::PreK
