#include "PreK/BurstRoundsGame.hpp"

namespace vombu::PreK {
namespace {

constexpr int colours = 10;            // frames of a balloon's holder, one colour each
constexpr double balloonAtRest = 1.2;  // of the balloon, in its holder
constexpr double balloonBurst = 1.5;

}  // namespace

// Balloons float up over the valley to be popped and counted. Each balloon sits in a holder that
// picks its colour and carries the round's size; the balloon itself bursts.
class PreK_CountTheBalloons final : public BurstRoundsGame {
public:
    explicit PreK_CountTheBalloons(Stage& stage)
        : BurstRoundsGame(stage, {.prefix = "balloon_",
                                  .itemStep = 0.02,
                                  .rowStart = 0.1,
                                  .topRow = 0.45,
                                  .hintAcross = 1.0 / 3,
                                  .hintUp = 1.0 / 8,
                                  .instruction = "pop the balloons",
                                  .bgLoop = 4,
                                  .sinkTime = 1s,
                                  .nextRoundDelay = 1000ms}) {}

private:
    // Narrower for the even rounds of four, six and eight.
    double rowSpan(int count) const override {
        return count == 4 || count == 6 || count == 8 ? 0.75 : 0.8;
    }

    // Half a step to the right of the top row's, whatever the count.
    double bottomRowX(int place, double step, int) const override {
        return rules.rowStart * _width + place * step;
    }

    static Clip balloon(const Clip& holder) { return holder.children().front(); }

    void resetItem(const Clip& item) override {
        item.gotoAndStop(randomRange(1, colours));
        balloon(item).gotoAndStop(1);
    }

    void size(const Clip& item, double factor) const override {
        item.setScale(factor);
        balloon(item).setScale(balloonAtRest);
    }

    Clip burstingClip(const Clip& item) const override { return balloon(item); }

    void burst(const Clip& item, int count) override {
        const Clip popped = balloon(item);
        const Clip number = popped["balloon_num"];
        number.gotoAndStop(count);
        number.children().front().gotoAndStop(count);
        popped.setScale(balloonBurst);
        popped.gotoAndPlay(1);
    }

    Channel playTapSound() override { return playEffect("other sounds/BalloonBurst2"); }
};

VOMBU_GAME(PreK_CountTheBalloons)

}  // namespace vombu::PreK
