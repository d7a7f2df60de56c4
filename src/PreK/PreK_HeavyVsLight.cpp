#include "PreK/SizeBeltGame.hpp"

namespace vombu::PreK {

class PreK_HeavyVsLight final : public SizeBeltGame {
public:
    explicit PreK_HeavyVsLight(Stage& stage)
        : SizeBeltGame(stage, {.gameWord = "heavy", .bigHeight = 0.32, .smallHeight = 0.1}) {}

private:
    // A heavy thing sinks its box into the floor, which bounces back up.
    void landed(const Clip& item, const Clip& box) override {
        if (item != big) return;
        const double rest = box.y();
        scope.tween(box, sinkTime).y(rest + sinkDepth * _height).then([this, box, rest] {
            scope.tween(box, bounceTime).y(rest).ease(Ease::elasticOut);
        });
    }

    static constexpr Millis sinkTime = 120ms, bounceTime = 700ms;
    static constexpr double sinkDepth = 0.04;  // of the screen's height
};

VOMBU_GAME(PreK_HeavyVsLight)

}  // namespace vombu::PreK
