/*
 * Sets up TapCompareGame with the word "tall" and heights of 0.4 and 0.25; play comes from the
 * base.
 */
#include "PreK/TapCompareGame.hpp"

namespace vombu::PreK {

class PreK_ComparingTallVsShort final : public TapCompareGame {
public:
    explicit PreK_ComparingTallVsShort(Stage& stage)
        : TapCompareGame(stage, {.word = "tall", .bigHeight = 0.4, .smallHeight = 0.25}) {}
};

VOMBU_GAME(PreK_ComparingTallVsShort)

}  // namespace vombu::PreK
