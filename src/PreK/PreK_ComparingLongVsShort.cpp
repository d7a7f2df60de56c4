/*
 * Sets up TapCompareGame with the word "long"; here bigHeight, at 0.07, is the lesser of the two
 * heights.
 */
#include "PreK/TapCompareGame.hpp"

namespace vombu::PreK {

class PreK_ComparingLongVsShort final : public TapCompareGame {
public:
    explicit PreK_ComparingLongVsShort(Stage& stage)
        : TapCompareGame(stage, {.word = "long", .bigHeight = 0.07, .smallHeight = 0.2}) {}
};

VOMBU_GAME(PreK_ComparingLongVsShort)

}  // namespace vombu::PreK
