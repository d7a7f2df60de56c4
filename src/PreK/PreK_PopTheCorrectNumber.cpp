#include "common/Clips.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

// Of the screen's height.
constexpr double panelHeight = 0.12, panelY = 0.1;
constexpr double balloonHeight = 0.3;
constexpr double blastHeight = 0.1;
constexpr double markHeight = 0.15;

// In tenths of the screen's height, from the top.
constexpr int highestRest = 4, lowestRest = 8;
constexpr int mostHeightDraws = 100;

constexpr int highestNumber = 10;
constexpr int roundCount = highestNumber;  // each number is asked once
constexpr int leastRightBalloons = 4;

constexpr auto riseTime = 1s;
constexpr auto flyOffTime = 1500ms;
constexpr double flownOffY = -200;  // pixels

Clip bodyOf(const Clip& balloon) {
    return balloon["Inside1.Inside2"];
}

}  // namespace

// A row of numbered balloons rises, and the child pops every one that shows the asked number.
class PreK_PopTheCorrectNumber final : public Game {
public:
    explicit PreK_PopTheCorrectNumber(Stage& stage) : Game(stage, freeSounds) {}

private:
    void begin() override {
        // The shell hears the click first and tears the game down, so no scope can own this sound.
        scope.onEvenIfJustCancelled(_homeBtn, Pointer::click,
                                    [this] { _stage.playSound(effectFile("Sfx/Sfx pick")); });
        loop_bg(4);
        _mainMc.gotoAndStop(2);
        loonArr = childrenStarting(_mainMc, "Balloon");
        setGame();
        layOut();
    }

    void layOut() const {
        fillScreen(_mainMc["bg"]);
        scalingheight(_mainMc["Problem"], panelHeight);
        placing(_mainMc["Problem"], _width / 2, panelY * _height);
        layOutOverlay(_mainMc["confity"]);
        layOutOverlay(_mainMc["victoryAnimation"]);
        layOutOverlay(_mainMc["blast"], blastHeight);
    }

    // Setting a round up

    void setGame() {
        for (const Clip& balloon : loonArr) {
            balloon.show();
            balloon.gotoAndStop(randomRange(1, balloon.totalFrames()));
            balloon["Inside1"].gotoAndStop(1);
            bodyOf(balloon).gotoAndStop(1);
            scalingheight(balloon, balloonHeight);
        }
        for (const Clip& extra : childrenStarting(_mainMc, "extra")) stowAway(extra);
        startPuzzle();
    }

    // A spare balloon takes no part in play.
    void stowAway(const Clip& extra) const {
        scalingheight(extra, balloonHeight);
        extra.gotoAndStop(1);
        extra.setY(_height + extra.height() / 2);
        extra.hide();
    }

    void startPuzzle() {
        rightCount = 0;
        main_rnd = drawUnused(1, highestNumber, mainArr);
        _mainMc["Problem.queText"].setText(std::to_string(main_rnd) + " ?");

        const int count = static_cast<int>(loonArr.size());
        std::vector<int> chosen;
        while (chosen.size() < leastRightBalloons) drawUnused(0, count - 1, chosen);
        for (int index = 0; index < count; ++index) {
            findRestingPlace(index);
            const bool isChosen = ChkIsNumPresent(index, chosen);
            giveNumber(loonArr[index], isChosen ? main_rnd : randomRange(1, highestNumber));
        }
        rise();
        say("tap on the number").then([this] { tapnumber_fn(); });
    }

    void tapnumber_fn() { sayNumber(main_rnd); }

    // From right to left. If no height is clear, the last one drawn stands.
    void findRestingPlace(int index) {
        const Clip& balloon = loonArr[index];
        balloon.setX(_width - _width * (index + 1) / static_cast<double>(loonArr.size() + 1));
        for (int draw = 0; draw < mostHeightDraws; ++draw) {
            balloon.setY(_height * randomRange(highestRest, lowestRest) / 10);
            if (index == 0 || isClear(balloon, loonArr[index - 1])) return;
        }
    }

    bool isClear(const Clip& balloon, const Clip& neighbour) const {
        const Clip room = bodyOf(balloon)["hitObject"];
        return !room.overlaps(bodyOf(neighbour)["hitObject"]) && !room.overlaps(_mainMc["Problem"]);
    }

    void giveNumber(const Clip& balloon, int number) {
        bodyOf(balloon)["balloonText"].setText(std::to_string(number));
        balloon.setTakesPointer(false);
        if (number == main_rnd) {
            ++rightCount;
            round.on(balloon, Pointer::press, [this, balloon] { Blast(balloon); });
        } else {
            round.on(balloon, Pointer::press, [this, balloon] { wrongClick(balloon); });
        }
    }

    void rise() {
        Tween last;
        for (const Clip& balloon : loonArr) {
            last = scope.tween(balloon, riseTime).y(balloon.y());
            balloon.setY(_height + balloon.height());
        }
        last.then([this] { openPlay(); });
    }

    void openPlay() const {
        for (const Clip& balloon : loonArr) {
            balloon["Inside1"].gotoAndPlay(1);
            balloon.setTakesPointer(true);
        }
    }

    // Taps

    // There is one burst for all balloons: a second pop takes it over.
    void Blast(const Clip& balloon) {
        sayNumber(main_rnd);
        --rightCount;
        round.off(balloon, Pointer::press);
        balloon.hide();
        _mainMc["blast"].setPosition(balloon.position());
        playOnce(_mainMc["blast"], [this] {
            if (rightCount == 0) endRound();
        });
        playEffect("other sounds/BalloonBurst2");
    }

    void wrongClick(const Clip& balloon) {
        playEffect("emotions/UhohLady1");
        const Clip mark = _mainMc["wrong"];
        scalingheight(mark, markHeight);
        mark.setPosition(_stage.pointer());
        playOnce(mark);

        const Clip body = bodyOf(balloon);
        body.play();
        round.atFrame(body, body.totalFrames() - 1, [balloon, body] {
            balloon.hide();
            body.gotoAndStop(1);
        });
    }

    // After a round

    void endRound() {
        round.clear();
        --levelPlayed;
        playEffect("Sfx/SfxWindChime1");
        praise(shortVictoryArray);
        playOnce(_mainMc["victoryAnimation"],
                 [this] { levelPlayed == 0 ? cheerAndFinish() : flyOff(); });
    }

    void flyOff() {
        Tween last;
        for (const Clip& balloon : loonArr) last = scope.tween(balloon, flyOffTime).y(flownOffY);
        last.then([this] { setGame(); });
    }

    Scope round{scope};            // the taps on balloons, and the watches on wrongly tapped ones
    std::vector<Clip> loonArr;     // the balloons
    int main_rnd = 0;              // the asked number
    std::vector<int> mainArr;      // those asked so far
    int rightCount = 0;            // the balloons that are still to be popped
    int levelPlayed = roundCount;  // the rounds that are still to be played
};

VOMBU_GAME(PreK_PopTheCorrectNumber)

}  // namespace vombu::PreK
