#include "PreK/FlowerSortingGame.hpp"

namespace vombu::PreK {

// Eight colours. A butterfly shows its colour on its wings, `a`, which hold its flight, `b`: it
// flutters while it flies, and rests on the flower it was sorted onto.
class PreK_SortTheButterflies final : public FlowerSortingGame {
public:
    explicit PreK_SortTheButterflies(Stage& stage)
        : FlowerSortingGame(stage, {.words = {"light blue", "purple", "pink", "light green",
                                              "yellow", "red", "dark blue", "orange"},
                                    .prompt = "drag the butterflies to the correct flower",
                                    .cheersAfterTheWord = true,
                                    .raisesLeaves = false}) {}

private:
    static constexpr double butterflyHeight = 0.15;
    static constexpr int flying = 1, resting = 2;
    // Sorted butterflies settle here, above the scene and under those still flying.
    static constexpr int landingDepth = 4;

    void dealing() override { _mainMc["cover"].hide(); }

    void collected(const Clip& thing) override { scalingheight(thing, butterflyHeight); }

    void showKind(const Clip& thing, int kind) override {
        thing["a"].gotoAndStop(kind);
        thing["a.b"].gotoAndStop(flying);
    }

    int kindOf(const Clip& thing) const override { return thing["a"].currentFrame(); }

    void sorted(const Clip& thing) override {
        thing.setDepth(landingDepth);
        thing["a.b"].gotoAndStop(resting);
    }
};

VOMBU_GAME(PreK_SortTheButterflies)

}  // namespace vombu::PreK
