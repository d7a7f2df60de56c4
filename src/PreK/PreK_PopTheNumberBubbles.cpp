#include "PreK/NumberSequenceGame.hpp"

namespace vombu::PreK {

// Soap bubbles carry the numbers up from a bath full of foam.
class PreK_PopTheNumberBubbles final : public NumberSequenceGame {
public:
    explicit PreK_PopTheNumberBubbles(Stage& stage)
        : NumberSequenceGame(stage, {.curSet = 2,
                                     .startScreens = 1,
                                     .startHeights = 0.5,
                                     .freezeDelay = 2300ms,
                                     .relaunchDelay = 4000ms}) {}
};

VOMBU_GAME(PreK_PopTheNumberBubbles)

}  // namespace vombu::PreK
