#include <deque>

#include "common/Clips.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 1;
constexpr int sheepToCount = 10;
constexpr int firstPose = 3, lastPose = 5;
constexpr int stoppingFrame = 2, jumpingFrame = 6, walkingAwayFrame = 7;
constexpr int balloonFrame = 1, flyingFrame = 2;
constexpr int cheerFrame = 11;
constexpr int confettiSizingFrame = 15, meadowSizingFrame = 2;

// Of the screen's height.
constexpr double meadowHeight = 1.01;
constexpr double confettiHeight = 1.2;
// A sheep walks off to this share of the screen's width, beyond its right edge.
constexpr double walkOffX = 1.3;

constexpr double numberScale = 0.8;
constexpr auto numberGrowth = 1500ms;
constexpr auto numberDelay = 200ms;
constexpr auto walkOff = 5000ms;
constexpr auto chimeDelay = 200ms;

constexpr std::string_view pressSound = "Sfx/SfxComputerError14";
constexpr std::string_view bleat = "SheepBleat1";
constexpr std::string_view burst = "other sounds/BalloonBurst2";
constexpr std::string_view chime = "Sfx/SfxWindChime1";
constexpr std::string_view cheer = "emotions/Cheerkids1";

constexpr std::string_view numberInBalloon = "loon_move.loon_move1.num";

Clip takeFront(std::deque<Clip>& pool, std::string_view what) {
    if (pool.empty()) throw ClipError("no " + std::string(what) + " is left to come in");
    Clip front = pool.front();
    pool.pop_front();
    return front;
}

}  // namespace

// Ten sheep come onto a meadow one after another, each with a balloon that shows its number.
// When one has stopped and struck a pose, a press anywhere makes it jump with a bleat while its
// balloon flies off and the count is spoken; then it walks off and the next one comes in. After
// the tenth there is confetti.
class PreK_CountTheSheep final : public Game {
public:
    explicit PreK_CountTheSheep(Stage& stage) : Game(stage, downloadSounds) {}

private:
    void begin() override {
        loadSounds({effectFile(pressSound), musicFile / (std::string(bleat) + ".mp3"),
                    effectFile(burst), effectFile(chime), effectFile(cheer)});
        loopAtOnce(bgLoop);
        layOut();
        fillPools();
        enterSheep();
    }

    void layOut() {
        confity = _mainMc["confity"];
        confity.gotoAndStop(confettiSizingFrame);
        scalingheight(confity, confettiHeight);
        confity.hide();

        meadow = _mainMc["sheepOnGreenary"];
        meadow.gotoAndStop(meadowSizingFrame);
        scalingheight(meadow, meadowHeight);
        placing(meadow, _width / 2, _height / 2);
        meadow.gotoAndStop(1);

        // Every sheep stands where this one does, so one target serves them all.
        walkOffTarget = meadow["sheep3"].globalToLocal({walkOffX * _width, 0}).x;
    }

    void fillPools() {
        for (const Clip& child : meadow.children()) {
            const bool isSheep = child.name().starts_with("sheep");
            if (!isSheep && !child.name().starts_with("ball")) continue;
            rewindAndHide(child);
            (isSheep ? sheepArray : ballArray).push_back(child);
        }
    }

    void enterSheep() {
        ++start_Counter;
        sheep = takeFront(sheepArray, "sheep");
        sheep.gotoAndStop(1);
        sheep.show();
        // A sheep that comes back walks the whole way in again.
        sheep["lookInside"].gotoAndPlay(1);

        ball = takeFront(ballArray, "balloon");
        ball.gotoAndStop(balloonFrame);
        const Clip loon = ball["loon"];
        loon.gotoAndStop(1);
        const Clip num = loon[numberInBalloon];
        num.gotoAndStop(start_Counter);
        loon.gotoAndPlay(1);
        ball.show();
        scope.tween(num, numberGrowth).scale(numberScale).delay(numberDelay).ease(Ease::elasticOut);
        onEnter.start();
    }

    void watch() {
        if (sheep.currentFrame() == 1 && sheep["lookInside"].atLastFrame()) {
            sheep.gotoAndStop(stoppingFrame);
        }
        if (sheep.currentFrame() == stoppingFrame && sheep["stopSheep"].atLastFrame()) strikePose();
        if (previousSheep && previousSheep.currentFrame() == jumpingFrame) watchJump();
        if (previousBall && previousBall.currentFrame() == flyingFrame &&
            previousBall["flying"].atSecondToLastFrame()) {
            rewindAndHide(previousBall);
            ballArray.push_back(previousBall);
        }
    }

    void strikePose() {
        sheep["stopSheep"].stop();
        sheep.gotoAndStop(randomRange(firstPose, lastPose));
        const Clip hand = sheep["tapHand"];
        hand.setTakesPointer(false);
        hand.setVisible(tapBool);
        scope.on(_stage.root(), Pointer::press, [this] { tapForJump(); });
    }

    void watchJump() {
        const Clip jump = previousSheep["jumpingAnim"];
        if (jump.frameLabel() == "sheepSound") playOwn(bleat);
        if (!jump.atSecondToLastFrame()) return;

        jump.stop();
        previousSheep.gotoAndStop(walkingAwayFrame);
        if (start_Counter < sheepToCount) {
            // With every sheep still walking off, the first to come back comes straight in.
            if (sheepArray.empty()) {
                entryOwed = true;
            } else {
                enterSheep();
            }
        }
        scope.tween(previousSheep["walk2"], walkOff).x(walkOffTarget).then([this] {
            nowSheepIsOutsideScreen();
        });
    }

    void tapForJump() {
        sayNumber(++soundTracker);
        playEffect(pressSound);
        sheep["tapHand"].hide();
        tapBool = false;
        scope.off(_stage.root(), Pointer::press);

        previousSheep = sheep;
        previousShArray.push_back(sheep);
        sheep.gotoAndStop(jumpingFrame);
        releaseBalloon();
        if (soundTracker == sheepToCount) celebrate();
    }

    void releaseBalloon() {
        previousBall = ball;
        ball.gotoAndStop(flyingFrame);
        const Clip flying = ball["flying"];
        flying.gotoAndStop(1);
        for (const std::string_view link :
             {"loon", "loon.loon_move", "loon.loon_move.loon_move1"}) {
            flying[link].gotoAndStop(1);
        }
        const Clip num = flying["loon"][numberInBalloon];
        num.gotoAndStop(start_Counter);
        num.setScale(numberScale);
        flying.gotoAndPlay(1);
    }

    void nowSheepIsOutsideScreen() {
        const Clip gone = takeFront(previousShArray, "sheep walking off");
        rewindAndHide(gone);
        sheepArray.push_back(gone);
        if (++counter == sheepToCount) onEnter.stop();
        if (entryOwed) {
            entryOwed = false;
            enterSheep();
        }
    }

    // The tenth sheep jumps and walks off under the confetti, as the others did.
    void celebrate() {
        praise(appreciationWords);
        _homeBtn.hide();
        confity.gotoAndStop(1);
        placing(confity, _width / 2, _height / 2);
        confity.show();
        confity.gotoAndPlay(1);
        playEffect(burst);
        scope.after(chimeDelay, [this] { playEffect(chime); });
        scope.atFrame(confity, cheerFrame, [this] { playEffect(cheer); });
        scope.atLastFrame(confity, [this] {
            confity.gotoAndStop(1);
            finish();
        });
    }

    Clip meadow, confity;
    std::deque<Clip> sheepArray, ballArray;  // waiting to come in, hidden
    std::deque<Clip> previousShArray;        // jumped and walking off, the oldest first
    Clip sheep, ball;                        // coming in, or waiting for the press
    Clip previousSheep, previousBall;        // the last ones pressed
    double walkOffTarget = 0;                // in the space of a sheep
    int start_Counter = 0;                   // sheep that have come in: the number on the balloon
    int soundTracker = 0;                    // presses: the number spoken
    int counter = 0;                         // sheep that have walked off
    bool tapBool = true;                     // no press yet, so the hand shows
    bool entryOwed = false;                  // a sheep comes in as soon as one comes back
    Poller onEnter{scope, [this] { watch(); }};
};

VOMBU_GAME(PreK_CountTheSheep)

}  // namespace vombu::PreK
