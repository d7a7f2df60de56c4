#include "PreK/SizeBeltGame.hpp"

namespace vombu::PreK {

class PreK_HeavyVsLight final : public SizeBeltGame {
public:
    explicit PreK_HeavyVsLight(Stage& stage)
        : SizeBeltGame(stage, {.gameWord = "heavy", .bigHeight = 0.32, .smallHeight = 0.1}) {}
};

VOMBU_GAME(PreK_HeavyVsLight)

}  // namespace vombu::PreK
