/*
 * Adds no rules of its own, handing the shared belt game just a word and two heights.
 */
#include "PreK/BeltSortingGame.hpp"

namespace vombu::PreK {

class PreK_LongVsShort final : public BeltSortingGame {
public:
    explicit PreK_LongVsShort(Stage& stage)
        : BeltSortingGame(stage, {.gameWord = "long", .bigHeight = 0.08, .smallHeight = 0.15}) {}
};

VOMBU_GAME(PreK_LongVsShort)

}  // namespace vombu::PreK
