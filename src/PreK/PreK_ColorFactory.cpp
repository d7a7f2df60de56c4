#include "PreK/FactoryGame.hpp"

namespace vombu::PreK {

// Pots of paint come down the belt, two at a time, for the boxes of their colours.
class PreK_ColorFactory final : public FactoryGame {
public:
    explicit PreK_ColorFactory(Stage& stage)
        : FactoryGame(
              stage,
              {.bigHeight = 0.25,
               .smallHeight = 0.25,
               .loop = 1,
               .itemsRaised = -0.05,
               .standHeight = 0.15,
               .wordsEachPair = true,
               .handOnTheItem = true,
               .handAimsLeft = true,
               .handTakesPointer = true},
              {.list = {"GREEN", "PURPLE", "PINK", "ORANGE", "RED", "YELLOW", "BLUE", "BROWN"},
               .picturesInObjs = false,
               .colouredLooks = true}) {}
};

VOMBU_GAME(PreK_ColorFactory)

}  // namespace vombu::PreK
