#include "common/Clips.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 5;
constexpr int popsToWin = 15;
constexpr int laneCount = 3;
constexpr auto launchPeriod = 1000ms;
constexpr auto reportDelay = 2000ms;

// Of the screen's height.
constexpr double balloonHeight = 0.3;
constexpr double riseStep = 0.013;  // each frame
constexpr double backdropHeight = 1;
constexpr double victoryHeight = 1.01;

// A balloon starts wholly below the screen, at this share of the screen's height and its own
// below the top, and leaves once it is this many of its heights above the top.
constexpr double startDepth = 1.01;
constexpr double leavingHeight = 1.5;

// By the balloon's number.
constexpr std::string_view soundArray[] = {"circle", "oval",   "diamond", "triangle",
                                           "star",   "square", "heart"};
constexpr std::string_view randomSound[] = {
    "other sounds/BalloonBurst4", "other sounds/BalloonBurst5", "other sounds/BalloonBurst6"};

}  // namespace

// Balloons of seven shapes rise in three lanes, a new one every second. A tap bursts one and
// names its shape; after fifteen the children cheer. There are no wrong taps.
class PreK_PopTheShapesBalloons final : public Game {
public:
    explicit PreK_PopTheShapesBalloons(Stage& stage)
        : Game(stage, downloadSounds, Measure::plain) {}

private:
    void begin() override {
        layOutOverlay(_mainMc["victoryAnimation"], victoryHeight);
        loop_bg(bgLoop);
        for (const Clip& balloon : _mainMc.childrenContaining("bub")) prepare(balloon);
        fillScreen(_mainMc["bg"], backdropHeight);
        checkBub = scope.everyFrame([this] { rise(); });
        fn_startGame();
    }

    // Waiting, whole and hidden, in the free list.
    void prepare(const Clip& balloon) {
        balloon.gotoAndStop("bub");
        balloon["bub"].gotoAndStop(1);
        balloon.hide();
        scalingheight(balloon, balloonHeight);
        freePool.insert(freePool.begin(), balloon);
    }

    void fn_startGame() {
        _mainMc["homeBg"].hide();
        timmer.start();
        const Clip loading = _mainMc["loadingScreen"];
        loading.hide();
        loading.gotoAndStop(loading.totalFrames() - 1);
    }

    // The lane is drawn even when every balloon is in flight, so that the next launch avoids it.
    void setLanes() {
        rNo = drawOtherThan(rNo, 0, laneCount - 1);
        if (freePool.empty()) return;

        const auto taken = freePool.begin() + getRandom(0, static_cast<int>(freePool.size()) - 1);
        const Clip balloon = *taken;
        freePool.erase(taken);
        usedPool.push_back(balloon);

        // Anywhere in the middle half of the lane. Its height is that of the frame it was left on,
        // which is the burst's if it was popped before.
        const double centre = (rNo + 0.5) * _width / laneCount;
        const double spread = _width / (2 * laneCount);
        balloon.setPosition({randomBetween(centre - spread / 2, centre + spread / 2),
                             startDepth * (_height + balloon.height())});
        balloon.show();
        balloon.gotoAndStop("bub");
        balloon["bub"].gotoAndPlay(1);
        scope.on(balloon, Pointer::click, [this, balloon] { popBub(balloon); });
    }

    // Every balloon in flight rises, whole, bursting or burst and hidden. The walk is over a copy
    // of the list, so that one leaving it does not make the next miss its step.
    void rise() {
        for (const Clip& balloon : std::vector(usedPool)) {
            balloon.moveBy({0, -speed});
            if (balloon.y() < -leavingHeight * balloon.height()) {
                leaveAtTheTop(balloon);
            } else if (balloon.frameLabel() == "blast" && balloon["blast"].atLastFrame()) {
                balloon["blast"].gotoAndStop(1);
                balloon.hide();
            }
        }
    }

    void leaveAtTheTop(const Clip& balloon) {
        const bool bursting = balloon.frameLabel() == "blast";
        balloon[bursting ? "blast" : "bub"].gotoAndStop(1);
        balloon.hide();
        std::erase(usedPool, balloon);
        freePool.push_back(balloon);
    }

    void popBub(const Clip& balloon) {
        scope.off(balloon, Pointer::click);
        balloon.gotoAndStop("blast");
        const Clip blast = balloon["blast"];
        blast.show();
        blast.gotoAndPlay(1);
        ++count;

        const int number = numberAfter(balloon.name(), "bub");
        const std::string_view word = entryFor(soundArray, number, balloon.name());
        playEffect(anyOf(randomSound));
        say(word);
        if (count == popsToWin) celebrate();
    }

    // The report does not wait for any sound, so the game ends even if none can be played.
    void celebrate() {
        timmer.stop();
        for (const Clip& balloon : _mainMc.childrenContaining("bub")) balloon.hide();
        // Heard only if the cheer ends well within the two seconds before the report.
        playEffect("emotions/Cheerkids1").then([this] { praise("Amazing!"); });
        _homeBtn.hide();
        const Clip victory = _mainMc["victoryAnimation"];
        placing(victory, _width / 2, _height / 2);
        playOnce(victory);
        scope.after(reportDelay, [this] { fn_gameOver(); });
    }

    void fn_gameOver() {
        checkBub.cancel();
        finish();
    }

    const double speed = riseStep * _height;  // pixels a frame
    std::vector<Clip> freePool;               // the balloons not in flight, all hidden
    std::vector<Clip> usedPool;               // those in flight, in the order of their launch
    int rNo = -1;                             // the lane of the last launch, from 0
    int count = 0;                            // the pops so far
    Task checkBub;                            // the rise, each frame
    // A launch each second, until the last pop.
    Timer timmer{scope, launchPeriod, Timer::repeating, [this] { setLanes(); }};
};

VOMBU_GAME(PreK_PopTheShapesBalloons)

}  // namespace vombu::PreK
