#include "PreK/NumberSequenceGame.hpp"

namespace vombu::PreK {

// Party balloons carry the numbers up, from well below the screen.
class PreK_PopTheNumberBalloons final : public NumberSequenceGame {
public:
    explicit PreK_PopTheNumberBalloons(Stage& stage)
        : NumberSequenceGame(stage, {.curSet = 1,
                                     .startScreens = 1.01,
                                     .startHeights = 1.01,
                                     .freezeDelay = 2800ms,
                                     .relaunchDelay = 5000ms}) {}
};

VOMBU_GAME(PreK_PopTheNumberBalloons)

}  // namespace vombu::PreK
