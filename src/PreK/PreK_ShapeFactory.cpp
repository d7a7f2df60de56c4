#include "PreK/FactoryGame.hpp"

namespace vombu::PreK {

// Shapes come off the presses, two at a time, for the boxes of their names.
class PreK_ShapeFactory final : public FactoryGame {
public:
    explicit PreK_ShapeFactory(Stage& stage)
        : FactoryGame(stage,
                      {.bigHeight = 0.3,
                       .smallHeight = 0.3,
                       .loop = 1,
                       .itemsRaised = 0.1,
                       .standHeight = 0.1,
                       .wordsEachPair = true,
                       .handAimsLeft = true,
                       .handTakesPointer = true},
                      {.list = {"CIRCLE", "TRIANGLE", "SQUARE", "HEART", "DIAMOND", "OVAL",
                                "RECTANGLE", "STAR"},
                       .picturesInObjs = true,
                       .colouredLooks = false}) {}
};

VOMBU_GAME(PreK_ShapeFactory)

}  // namespace vombu::PreK
