/*
 * Fills in the hooks of BurstRoundsGame for items whose own timeline is the burst. The rules given
 * to the constructor set layout and timing; the overrides ready an item, burst it with its count,
 * and move the monster. An item's timeline and scale are shared between resetItem, size and burst,
 * so a change to one affects the others.
 */
#include "PreK/BurstRoundsGame.hpp"

namespace vombu::PreK {
namespace {

constexpr double restingScale = 0.71;  // of an asteroid, in the scene
constexpr double monsterY = 0.7;       // of the screen's height, where the monster celebrates

constexpr auto riseTime = 500ms;

}  // namespace

// Friendly asteroids come up into the night sky to be burst and counted.
class PreK_CountTheAsteroids final : public BurstRoundsGame {
public:
    explicit PreK_CountTheAsteroids(Stage& stage)
        : BurstRoundsGame(stage, {.prefix = "asteroid_",
                                  .itemStep = 0.05,
                                  .rowStart = 0.05,
                                  .topRow = 0.35,
                                  .hintAcross = 1.0 / 5,
                                  .hintUp = 0,
                                  .instruction = "burst the asteroids",
                                  .bgLoop = 5,
                                  .sinkTime = 2s,
                                  .nextRoundDelay = 1000ms,
                                  .praiseAfterBurst = 300ms}) {}

private:
    // Rewinding undoes the timeline that burst played, but not its tapScale; only size sets the
    // resting scale again.
    void resetItem(const Clip& item) override {
        item.gotoAndStop(1);
        item["balloon_num"].stop();
        // A random starting frame keeps the asteroids from all idling in step.
        const Clip idle = item["MainObj"];
        idle.gotoAndPlay(randomRange(1, idle.totalFrames()));
    }

    // A factor of 0.5 gives a scale of 0.355.
    void size(const Clip& item, double factor) const override {
        item.setScale(restingScale * factor);
    }

    Clip burstingClip(const Clip& item) const override { return item; }

    void burst(const Clip& item, int count) override {
        const Clip number = item["balloon_num"];
        // The number must change frame first, as its front child is looked up on the frame it then
        // shows. A count of 3 stops both at frame 3.
        number.gotoAndStop(count);
        number.children().front().gotoAndStop(count);
        item.setScale(tapScale);
        item.gotoAndPlay(1);
    }

    Channel playTapSound() override { return playOwn("asteroidspop"); }

    Clip celebrating() const override { return bg()["Monster"]; }

    Tween raiseMonster() override {
        const Clip monster = celebrating();
        // The monster is placed within the backdrop, so the screen point is converted to that
        // space.
        const Point target = inBg({_width / 2, monsterY * _height});
        monster.setPosition({target.x, _height + monster.height()});
        monster.show();
        monster.gotoAndPlay(1);
        return scope.tween(monster, riseTime).y(target.y);
    }

    // The asteroids' monster is one timeline, whose frame before last is its pose at rest.
    void restMonster() override {
        const Clip monster = celebrating();
        monster.gotoAndStop(monster.totalFrames() - 1);
    }

    void sinkMonster() override {
        const Clip monster = celebrating();
        // Only y is used and tweened, so the monster keeps its x.
        const double sunk = inBg({_width / 2, sunkY * _height + monster.height()}).y;
        scope.tween(monster, rules.sinkTime).y(sunk);
    }
};

VOMBU_GAME(PreK_CountTheAsteroids)

}  // namespace vombu::PreK
