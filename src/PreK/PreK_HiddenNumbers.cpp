#include "common/Game.hpp"

namespace vombu::PreK {

// Five copies of a number hide in a picture and twinkle now and then. Each one that the child taps
// floats up and pops; every round teaches the next number in the next picture.
class PreK_HiddenNumbers final : public Game {
public:
    explicit PreK_HiddenNumbers(Stage& stage) : Game(stage, freeSounds) {}

private:
    // The frames of a number's child `n`, and of the picture's `cast`.
    enum Look { twinkling = 1, popping = 2, resting = 3 };
    enum Mood { watching = 1, cheering = 2 };

    static constexpr int lastNumber = 10;
    static constexpr int pictureCount = 3;
    // A twinkle is shorter than a flight, and a flight and a pop are each shorter than the period,
    // so no twinkle ever cuts a pop short.
    static constexpr auto twinklePeriod = 3s;
    static constexpr auto flightTime = 2500ms;
    static constexpr double flightTop = -1 / 3.7;     // of the picture's height, from its middle
    static constexpr double celebrationHeight = 1.1;  // of the screen
    static constexpr double wipeHeight = 0.94;        // of the screen
    static constexpr int coveredFrames = 49;          // before the wipe's end
    static constexpr int secondWhistleFrames = 11;    // after the wipe's middle
    static constexpr Point outOfView{-1000, -1000};

    void begin() override {
        loop_bg(3);
        StgeHeight = std::trunc(flightTop * picture().height());
        say("find the hidden numbers");
        layOutOverlay(_mainMc["transition1"], wipeHeight);
        playGame();
    }

    Clip picture() const { return _mainMc["mainMovieClip"]; }

    void playGame() {
        _mainMc.gotoAndStop(numberFrame % pictureCount + 1);
        ++numberFrame;
        fillScreen(picture());
        layOutOverlay(_mainMc["gameover"]);
        layOutOverlay(_mainMc["ani2"], celebrationHeight);
        for (const Clip& scenery : picture().childrenContaining("tap")) scenery.setTappable(false);
        placingObj();
        myTimer.start();
    }

    void placingObj() {
        numberArray = picture().childrenContaining("num");
        std::vector<Clip> objectArray = picture().childrenContaining("obj");
        ShuffleArray(numberArray);
        ShuffleArray(objectArray);
        atTheTop.clear();
        for (std::size_t spot = 0; const Clip& number : numberArray) {
            number.gotoAndStop(numberFrame);
            number.setPosition(objectArray.at(spot++).position());
            scope.on(number, Pointer::click, [this, number] { numberClicked(number); });
        }
        showAll(resting);
    }

    void showAll(Look look) const {
        for (const Clip& number : numberArray) number["n"].gotoAndStop(look);
    }

    void starAnimation() {
        showAll(twinkling);
        scope.atLastFrame(numberArray.front()["n.n1"], [this] { showAll(resting); });
    }

    void numberClicked(const Clip& number) {
        sayNumber(numberFrame);
        number.bringToFront();
        scope.off(number, Pointer::click);
        number.setTakesPointer(false);  // it may float past one that is still hidden
        number["bubble"].play();
        myTimer.stop();
        scope.tween(number, flightTime).y(StgeHeight).then([this, number] {
            TweenComplete(number);
        });
    }

    // Those that arrived earlier pop again, so the last five pops of a round end together.
    void TweenComplete(const Clip& arrived) {
        arrived["bubble"].hide();
        atTheTop.push_back(arrived);
        for (const Clip& number : atTheTop) {
            playEffect("other sounds/BubblePop1");
            number["n"].gotoAndStop(popping);
            number["n.n2"].gotoAndPlay(1);
        }
        myTimer.stop();
        popPoller.start();
    }

    void watchPops() {
        myTimer.start();
        if (!atTheTop.back()["n.n2"].atSecondToLastFrame()) return;
        popPoller.stop();
        for (const Clip& number : atTheTop) number["n"].setPosition(outOfView);
        if (atTheTop.size() == numberArray.size()) alliNumFound();
    }

    void alliNumFound() {
        myTimer.stop();
        showAll(resting);
        playEffect("emotions/Cheerkids1");
        praise(victoryArray);
        picture()["cast"].gotoAndStop(cheering);
        if (numberFrame == lastNumber) _homeBtn.hide();
        const Clip ani2 = _mainMc["ani2"];
        ani2.show();
        ani2.gotoAndPlay(1);
        scope.atLastFrame(ani2, [this] { LastFrameOfAnim2(); });
    }

    void LastFrameOfAnim2() {
        _mainMc["ani2"].setPosition(outOfView);
        numberFrame == lastNumber ? finish() : wipe();
    }

    void wipe() {
        const Clip h1 = _mainMc["transition1.h1"];
        playEffect("whistle/Whistle17");
        playOnce(_mainMc["transition1"], h1);
        scope.atFrame(h1, h1.totalFrames() - coveredFrames, [this] { playGame(); });
        scope.atFrame(h1, h1.totalFrames() / 2 + secondWhistleFrames,
                      [this] { playEffect("whistle/Whistle19"); });
    }

    int numberFrame = 0;    // the round, which is also its number and the frame that shows it
    double StgeHeight = 0;  // the y at which numbers pop, within the picture
    std::vector<Clip> numberArray;
    std::vector<Clip> atTheTop;  // those whose flight is over
    Timer myTimer{scope, twinklePeriod, Timer::repeating, [this] { starAnimation(); }};
    Poller popPoller{scope, [this] { watchPops(); }};
};

VOMBU_GAME(PreK_HiddenNumbers)

}  // namespace vombu::PreK
