#include "PreK/FlowerSortingGame.hpp"

namespace vombu::PreK {

// Seven shapes, each a frame of the thing that shows it, and each sized for its own outline.
class PreK_ShapesSorting final : public FlowerSortingGame {
public:
    explicit PreK_ShapesSorting(Stage& stage)
        : FlowerSortingGame(stage, {.words = {"diamond", "oval", "square", "rectangle", "circle",
                                              "triangle", "star"},
                                    .prompt = "drag the shapes to the correct flower",
                                    .cheersAfterTheWord = false,
                                    .raisesLeaves = true}) {}

private:
    static constexpr int diamond = 1, rectangle = 4;
    // Of the screen's height: the tall diamond a little more and the flat rectangle less, so that
    // every shape looks about as big as the others.
    static constexpr double diamondHeight = 0.25, rectangleHeight = 0.14, shapeHeight = 0.22;

    void showKind(const Clip& thing, int kind) override {
        thing.gotoAndStop(kind);
        scalingheight(thing, kind == diamond     ? diamondHeight
                             : kind == rectangle ? rectangleHeight
                                                 : shapeHeight);
    }

    int kindOf(const Clip& thing) const override { return thing.currentFrame(); }

    void sorted(const Clip& thing) override { thing.hide(); }
};

VOMBU_GAME(PreK_ShapesSorting)

}  // namespace vombu::PreK
