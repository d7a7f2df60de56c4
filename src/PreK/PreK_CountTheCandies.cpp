#include "PreK/BurstRoundsGame.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

// The candy's own timeline idles up to frame 59, and frame 62 holds it open, with the burst as its
// bottom-most child, `Burst`.
constexpr int idleEnd = 60, openFrame = 62;
constexpr int whistleFrame = 24;  // of the transition
// The transition stands well above the screen, and its cover, drawn below and right of its
// origin, closes over the scene: the origin is this share of the width left of the middle, and
// this share of the height above the top.
constexpr double transitionLeft = 77.0 / 1183, transitionAbove = 680.0 / 640;

}  // namespace

// Wrapped candies come up into sight to be burst open and counted; a transition closes over the
// scene between rounds.
class PreK_CountTheCandies final : public BurstRoundsGame {
public:
    explicit PreK_CountTheCandies(Stage& stage)
        : BurstRoundsGame(stage, {.prefix = "Candie_",
                                  .itemStep = 0.05,
                                  .rowStart = 0.05,
                                  .topRow = 0.35,
                                  .hintAcross = 1.0 / 3,
                                  .hintUp = 0,
                                  .instruction = "burst the candies",
                                  .bgLoop = 4,
                                  .sinkTime = 1s,
                                  .nextRoundDelay = 2000ms,
                                  .pollsAllGame = true}) {}

private:
    void loadOwnSounds() override {
        BurstRoundsGame::loadOwnSounds();
        loadSounds({effectFile("boing/Boing1"), effectFile("whistle/Whistle18")});
    }

    void begin() override {
        BurstRoundsGame::begin();
        rewindAndHide(bg()["SCRTransition"]);
    }

    void resetItem(const Clip& item) override {
        item.setScale(1);
        if (const Clip opened = burstingClip(item)) opened.gotoAndStop(1);
        item.gotoAndPlay(1);
    }

    void size(const Clip& item, double factor) const override { item.setScale(factor); }

    // Its burst, shrunk away, comes back to its own size.
    void putAway(const Clip& item) override {
        if (const Clip opened = burstingClip(item)) opened.setScale(1);
        BurstRoundsGame::putAway(item);
    }

    Clip burstingClip(const Clip& item) const override {
        return item.currentFrame() == openFrame ? item.children().front() : Clip{};
    }

    void burst(const Clip& item, int count) override {
        item.gotoAndStop(openFrame);
        const Clip opened = burstingClip(item);
        opened["balloon_num"].gotoAndStop(count);
        item.setScale(tapScale);
        opened.gotoAndPlay(1);
    }

    Channel playTapSound() override { return playEffect("other sounds/BalloonBurst2"); }

    void everyFrameExtra() override {
        for (const Clip& item : BalloonArray) {
            if (item.currentFrame() == idleEnd) item.gotoAndPlay(1);
        }
        const Clip transition = bg()["SCRTransition"];
        if (transition.currentFrame() == whistleFrame) playEffect("whistle/Whistle18");
        if (transition.atLastFrame()) rewindAndHide(transition);
    }

    // It comes down over the scene from high above, while the round changes behind it.
    void betweenRounds() override {
        playEffect("boing/Boing1");
        const Clip transition = bg()["SCRTransition"];
        transition.setPosition(inBg({_width * (0.5 - transitionLeft), -_height * transitionAbove}));
        transition.show();
        transition.gotoAndPlay(1);
    }
};

VOMBU_GAME(PreK_CountTheCandies)

}  // namespace vombu::PreK
