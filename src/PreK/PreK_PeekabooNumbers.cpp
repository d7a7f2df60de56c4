/*
 * Adapts the peekaboo game to spoken numbers. Going to the next round only starts the wipe and its
 * poller; the poller then watches the wipe's frames, and at the middle one closes the places and
 * starts the level, so the old round stays up until then.
 */
#include "PreK/PeekabooGame.hpp"

namespace vombu::PreK {

// The numbers 1 to 10, with a wipe between the rounds.
class PreK_PeekabooNumbers final : public PeekabooGame {
public:
    explicit PreK_PeekabooNumbers(Stage& stage)
        : PeekabooGame(stage, {.musicFile = freeSounds,
                               .instruction = "find the hidden numbers",
                               .layouts = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3},
                               .popInTime = 0s,
                               .roundDelay = 200ms,
                               .foundItem = "monster.obj1"}) {}

private:
    static constexpr double wipeHeight = 0.94;      // of the screen
    static constexpr int secondWhistleFrames = 15;  // after the wipe's middle

    void begin() override {
        scalingheight(_mainMc["trans"], wipeHeight);
        PeekabooGame::begin();
    }

    // The frame of obj1 picks the number, while the monster's own timeline plays the peek from its
    // start.
    Clip startPeek(const Clip& monster) override {
        monster["obj1"].gotoAndStop(frame);
        monster.gotoAndPlay(1);
        return monster;
    }

    Channel sayItem() override { return sayNumber(frame); }

    void goToNextRound() override {
        const Clip trans = _mainMc["trans"];
        trans.gotoAndStop(1);
        trans.setPosition(centre());
        trans.show();
        trans["h1"].gotoAndPlay(1);
        playEffect("whistle/Whistle17");
        transitionPoller.start();
    }

    void translastFrame() {
        const Clip wipe = _mainMc["trans.h1"];
        // Rounded down: a wipe of 61 frames changes the round at frame 30 and whistles again at
        // 45.
        const int middle = wipe.totalFrames() / 2;
        if (wipe.currentFrame() == middle) {
            closeAllPlaces();
            startLevel();
        }
        if (wipe.currentFrame() == middle + secondWhistleFrames) playEffect("whistle/Whistle19");
        // Hiding the wipe also ends the watch, which goToNextRound starts afresh.
        if (wipe.atSecondToLastFrame()) {
            _mainMc["trans"].hide();
            transitionPoller.stop();
        }
    }

    Poller transitionPoller{scope, [this] { translastFrame(); }};
};

VOMBU_GAME(PreK_PeekabooNumbers)

}  // namespace vombu::PreK
