#include "PreK/SizeBeltGame.hpp"

namespace vombu::PreK {

// Also tells the stage, by "FluryEvent", that it has opened and, if the child gets to the end,
// that it is finished; the label of the last one stays readable.
class PreK_BigVsSmall final : public SizeBeltGame {
public:
    explicit PreK_BigVsSmall(Stage& stage)
        : SizeBeltGame(stage, {.gameWord = "big", .bigHeight = 0.32, .smallHeight = 0.1}) {}

    std::string flurryLabel;

private:
    void gameStarts() override { tell("PreK_BigVsSmall Opened"); }
    void gameEnds() override { tell("PreK_BigVsSmall completed"); }
    void tell(std::string label) {
        flurryLabel = std::move(label);
        _stage.dispatch("FluryEvent");
    }
};

VOMBU_GAME(PreK_BigVsSmall)

}  // namespace vombu::PreK
