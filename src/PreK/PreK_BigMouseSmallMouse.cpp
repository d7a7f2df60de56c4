#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 18;
constexpr int rounds = 5;
constexpr int foods = 6;       // on the frames of a skateboard's food: odd ones for the first plate
constexpr int biteFrame = 36;  // of a mouse's meal: the food is gone

// Of the screen's height.
constexpr double bgHeight = 1.1, skateHeight = 0.2, confettiHeight = 1.01, rideAt = 0.95;
constexpr int measuredFrame = 15;  // of the confetti

constexpr Millis slide = 500ms, endDelay = 2000ms;
// Beyond the screen's edges, in skateboard widths: where the two start, and where they leave to.
constexpr double rollInFrom = 2, rollOutTo = 1.5;

// The praise of this game: all of the usual but "You're right!".
constexpr PraiseList motivatingSounds = victoryArray.first(victoryArray.size() - 1);

}  // namespace

// Two skateboards roll in, each with a food: a big one for the big mouse's plate and a small one
// for the small mouse's. The mouse whose food it is comes out to eat it. Five rounds.
class PreK_BigMouseSmallMouse final : public Game {
public:
    explicit PreK_BigMouseSmallMouse(Stage& stage) : Game(stage, downloadSounds) {}

private:
    void begin() override {
        confity = _mainMc["confity"];
        confity.gotoAndStop(measuredFrame);
        scalingheight(confity, confettiHeight);
        confity.hide();
        bg = _mainMc["bg"];
        scalingheight(bg, bgHeight);
        placing(bg, _width / 2, _height / 2);
        for (int number = 1; number <= 2; ++number) {
            const Clip skate = skateboard(number);
            skate.gotoAndStop(1);
            skate["fruit"].gotoAndStop(1);
            scalingheight(skate, skateHeight);
            fruitPos[number - 1] = skate["fruit"].position();
        }
        loadSounds({effectFile("Sfx/Sfx pick"), effectFile("Sfx/SfxWindChime4"),
                    effectFile("emotions/UhohLady1"), effectFile("whistle/Whistle2"),
                    effectFile("whistle/Whistle18"), effectFile("animals/MouseSqueaks3"),
                    effectFile("emotions/Cheerkids1")});
        loopAtOnce(bgLoop);
        say("sort them correctly");
        startGame();
        watcher.start();
    }

    Clip skateboard(int number) const { return _mainMc["skate" + std::to_string(number)]; }
    Clip food(int number) const { return skateboard(number)["fruit"]; }
    // By number: the plates, and by each its mouse and the sparkles of its bite.
    Clip plateOf(int number) const { return bg["place" + std::to_string(number)]; }
    Clip mouseOf(int number) const { return bg["rat" + std::to_string(number)]; }
    Clip sparklesOf(int number) const { return bg["effe" + std::to_string(number)]; }

    // The two roll in from either side, one with a food of each plate.
    void startGame() {
        counter = 0;
        for (int number = 1; number <= 2; ++number) {
            sparklesOf(number).gotoAndStop(1);
            food(number).setPosition(fruitPos[number - 1]);
            const Clip mouse = mouseOf(number);
            mouse.gotoAndStop(1);
            mouse.hide();
        }
        const int odd = randomRange(0, 1);
        for (int number = 1; number <= 2; ++number) {
            int frame = randomRange(1, foods);
            while ((frame % 2 == odd) != (number == 1)) frame = randomRange(1, foods);
            const Clip skate = skateboard(number);
            skate.gotoAndStop(1);
            food(number).show();
            food(number).gotoAndStop(frame);
            const double width = skate.width();
            skate.setPosition({number == 1 ? -rollInFrom * width : _width + rollInFrom * width,
                               rideAt * _height});
            playEffect("whistle/Whistle2");
            scope.tween(skate, slide).x(_width / 2 + (number == 1 ? -width : width));
        }
        armFoods(true);
    }

    // Both foods take presses, also while they roll in, but not while a mouse eats.
    void armFoods(bool armed) {
        for (int number = 1; number <= 2; ++number) {
            const Clip fruit = food(number);
            if (armed) {
                scope.on(fruit, Pointer::press, [this, fruit] { startFruitDrag(fruit); });
            } else {
                scope.off(fruit, Pointer::press);
            }
        }
    }

    void startFruitDrag(const Clip& fruit) {
        currentFruit = fruit;
        playEffect("Sfx/Sfx pick");
        dragger.pickUp(fruit, [this] { fn_stopDrag(); });
    }

    // The first plate it lies on decides; on neither, or on the wrong one, it goes home.
    void fn_stopDrag() {
        const Clip fruit = dragger.piece();
        int plate = 0;
        for (int number = 1; number <= 2 && plate == 0; ++number) {
            if (dragger.isOn(plateOf(number))) plate = number;
        }
        if (plate == 0 || !checkProperFruit(fruit, plate)) {
            playEffect("emotions/UhohLady1");
            fruit.setPosition(fruitPos[fruit == food(1) ? 0 : 1]);
            return;
        }
        const Clip place = plateOf(plate);
        fruit.setPosition(fruit.parent().globalToLocal(bg.localToGlobal(place.position())));
        playEffect("Sfx/SfxWindChime4");
        armFoods(false);
        const Clip mouse = mouseOf(plate);
        mouse.show();
        mouse.gotoAndPlay(1);
    }

    // Odd foods for the first plate, even ones for the second.
    static bool checkProperFruit(const Clip& fruit, int plate) {
        return fruit.currentFrame() % 2 == plate % 2;
    }

    // A mouse that eats gets rid of the food at its bite, and goes back in once it has done.
    void onEnterFrame() {
        for (int number = 1; number <= 2; ++number) {
            const Clip mouse = mouseOf(number);
            if (!mouse.visible()) continue;
            if (mouse.currentFrame() == biteFrame) {
                playEffect("animals/MouseSqueaks3");
                currentFruit.hide();
                sparklesOf(number).gotoAndPlay(1);
            }
            if (mouse.atSecondToLastFrame()) {
                mouse.gotoAndStop(mouse.totalFrames());
                mouse.hide();
                armFoods(true);
                if (++counter == 2) rollOut();
            }
        }
        for (int number = 1; number <= 2; ++number) {
            const Clip effect = sparklesOf(number);
            if (effect.atSecondToLastFrame()) effect.gotoAndStop(1);
        }
    }

    void rollOut() {
        playEffect("whistle/Whistle18");
        for (int number = 1; number <= 2; ++number) {
            const Clip skate = skateboard(number);
            const double width = skate.width();
            Tween out = scope.tween(skate, slide)
                            .x(number == 1 ? -rollOutTo * width : _width + rollOutTo * width);
            if (number == 2) {
                out.then([this] {
                    if (++gameCounter < rounds) {
                        startGame();
                    } else {
                        celebrate();
                    }
                });
            }
        }
    }

    void celebrate() {
        confity.show();
        confity.gotoAndPlay(1);
        placing(confity, _width / 2, _height / 2);
        praise(motivatingSounds);
        _homeBtn.hide();
        playEffect("emotions/Cheerkids1");
        scope.after(endDelay, [this] { finish(); });
    }

    Clip bg, confity, currentFruit;
    std::array<Point, 2> fruitPos;  // of each food on its skateboard
    int gameCounter = 0;            // rounds done
    int counter = 0;                // mice that have eaten this round
    Dragger dragger{scope, _stage, {.centresPiece = true}};
    Poller watcher{scope, [this] { onEnterFrame(); }};
};

VOMBU_GAME(PreK_BigMouseSmallMouse)

}  // namespace vombu::PreK
