/*
 * Configures the shared belt sorting game around "tall", with heights of 0.32 and 0.2.
 */
#include "PreK/BeltSortingGame.hpp"

namespace vombu::PreK {

class PreK_TallVsShort final : public BeltSortingGame {
public:
    explicit PreK_TallVsShort(Stage& stage)
        : BeltSortingGame(stage, {.gameWord = "tall", .bigHeight = 0.32, .smallHeight = 0.2}) {}
};

VOMBU_GAME(PreK_TallVsShort)

}  // namespace vombu::PreK
