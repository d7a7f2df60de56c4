#include "common/Clips.hpp"
#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 17;
constexpr int noOfActivity = 4;
constexpr int kindCount = 4;       // egg kinds, the digits 1 to 4 of their names
constexpr int restFrame = 36;      // of an egg, at each row's start
constexpr int praiseFrame = 70;    // of the first egg's hatching
constexpr int confettiFrame = 15;  // measured for its size

// Of the screen's height.
constexpr double handHeight = 0.15, confettiHeight = 1.2;
constexpr double rowY = 0.4, optionY = 0.8;

constexpr Millis handGlide = 1000ms, chimeDelay = 200ms;

using Pair = std::array<int, 2>;

}  // namespace

// A row of eggs of two kinds in a repeating pattern has one empty nest. The child drags the egg
// that completes the pattern into it, and the whole row hatches. Four rows: four eggs alternating,
// six alternating, then twice two rows of a repeated unit of three.
class PreK_PatternEggs final : public Game {
public:
    explicit PreK_PatternEggs(Stage& stage) : Game(stage, downloadSounds) {}

private:
    void begin() override {
        loadSounds({effectFile("Sfx/Sfx pick"), effectFile("emotions/UhohLady1"),
                    effectFile("other sounds/Crack1"), effectFile("Sfx/SfxWindChime4"),
                    effectFile("birds/BirdChirp1"), effectFile("other sounds/BalloonBurst2"),
                    effectFile("emotions/Cheerkids1"), effectFile("Sfx/SfxWindChime1")});
        loopAtOnce(bgLoop);
        fillScreen(_mainMc["bg"]);
        tapHand = _mainMc["tapHand"];
        scalingheight(tapHand, handHeight);
        confity = _mainMc["confity"];
        confity.gotoAndStop(confettiFrame);
        scalingheight(confity, confettiHeight);
        confity.hide();
        say("complete the pattern");
        stepByStepCallingFunction();
    }

    void stepByStepCallingFunction() {
        sign = sign2 = true;
        stopingAllEgg();
        precalculation();
        createPattern();
        placingEggs();
        placingOptionEgg();
        applyingDrag();
    }

    void stopingAllEgg() const {
        for (const Clip& egg : childrenStarting(_mainMc, "egg")) {
            egg.gotoAndStop(restFrame);
            egg["eggVibration"].gotoAndStop(1);
            egg["eggVibration.viber"].gotoAndStop(1);
        }
    }

    // Each kind differs from the one drawn just before it, and the row's pair from the last row's.
    void precalculation() {
        int last = 0;
        const auto draw = [&] {
            int kind = randomRange(1, kindCount);
            while (kind == last) kind = randomRange(1, kindCount);
            return last = kind;
        };
        twoDiffEggArr[0] = draw();
        twoDiffEggArr[1] = draw();
        while (twoDiffEggArr == PrevioustwoDiffEggArr) {
            twoDiffEggArr[0] = draw();
            twoDiffEggArr[1] = draw();
        }
        PrevioustwoDiffEggArr = twoDiffEggArr;
        for (int index = 0; index < 2; ++index) {
            eggsOfKind[index] =
                childrenStarting(_mainMc, "egg" + std::to_string(twoDiffEggArr[index]));
        }
    }

    // Digits 0 and 1 stand for the first and the second kind.
    void createPattern() {
        if (activity <= 2) {
            noOfEgg = activity == 1 ? 4 : 6;
            const int first = randomRange(0, 1);
            patternArray.assign(noOfEgg, 0);
            for (int place = 0; place < noOfEgg; ++place) patternArray[place] = (place + first) % 2;
            return;
        }
        noOfEgg = 6;
        const int unit = randomRange(1, 6);  // three binary digits, never all alike
        patternArray.clear();
        for (int copy = 0; copy < 2; ++copy) {
            for (int bit = 2; bit >= 0; --bit) patternArray.push_back((unit >> bit) & 1);
        }
    }

    double eggWidth() const { return _width / (2 * noOfEgg + 1); }

    void placingEggs() {
        patternEggsArray.clear();
        std::array<std::size_t, 2> taken{};
        for (int place = 0; place < noOfEgg; ++place) {
            const int digit = patternArray[place];
            const Clip egg = eggsOfKind[digit].at(taken[digit]++);
            scalingwidth(egg, eggWidth() / _width);
            placing(egg, (place + 1) * _width / (noOfEgg + 1), rowY * _height);
            patternEggsArray.push_back(egg);
        }
        // In a row of three-digit units the gap is in the second copy, after the whole unit.
        const int gap = activity <= 2 ? randomRange(0, noOfEgg - 1) : randomRange(3, 5);
        shadowEggArray = patternEggsArray[gap];
        shadowEggArray["eggVibration"].gotoAndStop(2);
    }

    Clip option(int kind) const { return _mainMc["optionEgg" + std::to_string(kind)]; }

    // The first kind on the left, the second on the right.
    void placingOptionEgg() {
        for (int index = 0; index < 2; ++index) {
            const Clip choice = option(twoDiffEggArr[index]);
            optionEggArray[index] = choice;
            scalingwidth(choice, eggWidth() / _width);
            placing(choice, (index + 1) * _width / 5 + 0.2 * _width, optionY * _height);
        }
        if (activity == 1) applyTween();
    }

    // The hand glides from the egg that fits to the empty nest, again and again.
    void applyTween() {
        const Clip target = option(numberOf(shadowEggArray));
        tapHand.setPosition(target.position());
        handTween =
            scope.tween(tapHand, handGlide).position(shadowEggArray.position()).then([this] {
                applyTween();
            });
    }

    void applyingDrag() {
        for (const Clip& choice : optionEggArray) {
            scope.on(choice, Pointer::press, [this, choice] { onDown(choice); });
        }
    }

    void onDown(const Clip& choice) {
        playEffect("Sfx/Sfx pick");
        choice["shadow"].hide();
        dragger.pickUp(choice, [this] { onUp(); });
    }

    void onUp() {
        const Clip choice = dragger.piece();
        if (dragger.isOn(shadowEggArray) && numberOf(choice) == numberOf(shadowEggArray)) {
            rightDrop();
            return;
        }
        playEffect("emotions/UhohLady1");
        choice["shadow"].show();
        dragger.putBack();
    }

    void rightDrop() {
        playEffect("Sfx/Sfx pick");
        handTween.kill();
        tapHand.hide();
        for (const Clip& choice : optionEggArray) {
            choice.hide();
            scope.off(choice, Pointer::press);
        }
        for (const Clip& egg : patternEggsArray) {
            egg["eggVibration"].gotoAndStop(1);
            egg["eggVibration.viber"].gotoAndPlay(1);
        }
        hatching.start();
    }

    // The eggs hatch in step: a later one is looked at only once the one before it has done.
    void onEnter() {
        bool allDone = true;
        for (const Clip& egg : patternEggsArray) {
            const Clip viber = egg["eggVibration.viber"];
            const std::string_view label = viber.frameLabel();
            if (label == "stop") playEffect("other sounds/Crack1");
            if (label == "starSnd" && std::exchange(sign, false)) playEffect("Sfx/SfxWindChime4");
            if (label == "bird" && std::exchange(sign2, false)) playEffect("birds/BirdChirp1");
            if (!viber.atSecondToLastFrame()) {
                allDone = false;
                break;
            }
            viber.gotoAndStop(viber.totalFrames());
        }
        if (patternEggsArray.front()["eggVibration.viber"].currentFrame() == praiseFrame) {
            praise(appreciationWords);
        }
        if (allDone) {
            hatching.stop();
            nextActivity();
        }
    }

    void nextActivity() {
        ++activity;
        for (const Clip& egg : patternEggsArray) egg.setX(-5 * _width);
        for (const Clip& choice : optionEggArray) {
            choice.show();
            choice["shadow"].show();
            choice.setX(-5 * _width);
        }
        if (activity <= noOfActivity) {
            stepByStepCallingFunction();
        } else {
            celebrate();
        }
    }

    void celebrate() {
        _homeBtn.hide();
        confity.gotoAndStop(1);
        placing(confity, _width / 2, _height / 2);
        confity.show();
        confity.gotoAndPlay(1);
        burstAndCheer();
        scope.after(chimeDelay, [this] { playEffect("Sfx/SfxWindChime1"); });
        scope.atLastFrame(confity, [this] { theEndOfGame(); });
    }

    void theEndOfGame() {
        confity.gotoAndStop(1);
        finish();
    }

    int activity = 1;
    int noOfEgg = 4;
    Pair twoDiffEggArr{};
    Pair PrevioustwoDiffEggArr{};  // (0, 0) before the first row
    std::array<std::vector<Clip>, 2> eggsOfKind;
    std::vector<int> patternArray;
    std::vector<Clip> patternEggsArray;  // in place order
    Clip shadowEggArray;                 // the egg whose nest is empty
    std::array<Clip, 2> optionEggArray;  // in kind order
    bool sign = true, sign2 = true;      // the star chime and the call, once a row each
    Clip tapHand, confity;
    Tween handTween;
    Dragger dragger{scope, _stage};
    Poller hatching{scope, [this] { onEnter(); }};
};

VOMBU_GAME(PreK_PatternEggs)

}  // namespace vombu::PreK
