#include "common/Clips.hpp"
#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 23;
constexpr int rounds = 4;
constexpr int alternatingRounds = 2;  // then three-beat patterns
constexpr int blankFrame = 8;         // of a segment; frames 2 to 7 are its colours

// Of the screen's height.
constexpr double animationHeight = 1.1, snakeHeight = 0.3, trayHeight = 0.2, handHeight = 0.2;

// The snake waits off the left edge, in pixels whatever the screen.
constexpr double snakeStartX = -1500;

constexpr Millis slither = 3000ms, handGlide = 1000ms;

}  // namespace

// A snake of six coloured segments slithers in with one segment blank, and the child drags the
// piece of the missing colour into it from a tray of two. Two rounds of alternating colours, then
// two of a three-beat pattern.
class PreK_PatternSnake final : public Game {
public:
    explicit PreK_PatternSnake(Stage& stage) : Game(stage, downloadSounds) {}

private:
    void begin() override {
        fillScreen(_mainMc["bg"]);
        victoryAnimation = _mainMc["victoryAnimation"];
        ani2 = _mainMc["ani2"];
        for (const Clip& animation : {victoryAnimation, ani2}) {
            layOutOverlay(animation, animationHeight);
        }
        loop_bg(bgLoop);
        loadSounds({effectFile("Sfx/Sfx pick"), effectFile("Sfx/SfxWindChime1"),
                    effectFile("Sfx/SfxComputerError3"), effectFile("emotions/Cheerkids1")});
        collectPieces();
        ShuffleArray(AnswAry);
        snake = _mainMc["container"];
        tray = _mainMc["Anscontainer"];
        hand1 = _mainMc["hand1"];
        scalingheight(snake, snakeHeight);
        placing(snake, _width / 2, _height / 3);
        scalingheight(tray, trayHeight);
        placing(tray, _width / 2, _height / 1.2);
        snake.play();
        playgame();
    }

    // Every container's "part" children are segments; the tray's "Answ" children are the pieces.
    void collectPieces() {
        for (const Clip& child : _mainMc.children()) {
            if (child.name().find("container") == std::string::npos) continue;
            for (const Clip& part : child.childrenContaining("part")) {
                part.gotoAndStop(1);
                partAry.push_back(part);
            }
            if (child.name().find("Anscontainer") == std::string::npos) continue;
            for (const Clip& answer : child.childrenContaining("Answ")) {
                answer.gotoAndStop(1);
                answer.hide();
                AnswAry.push_back(answer);
            }
        }
        armAnswers(true);
    }

    void armAnswers(bool armed) {
        for (const Clip& answer : AnswAry) {
            if (armed) {
                scope.on(answer, Pointer::press, [this, answer] { onDown(answer); });
            } else {
                scope.off(answer, Pointer::press);
            }
        }
    }

    void showAnswers(bool shown) {
        for (const Clip& answer : AnswAry) answer.setVisible(shown);
    }

    void playgame() {
        if (activity == 0) say("complete the pattern");
        armAnswers(true);
        ShuffleArray(NumArr);
        const int a = NumArr[0], b = NumArr[1];
        for (const Clip& part : partAry) part.gotoAndStop(colourAt(numberOf(part), a, b));
        ShuffleArray(partAry);
        const Clip& gap = partAry.front();
        FrameSaved = gap.currentFrame();
        gap.gotoAndStop(blankFrame);
        for (std::size_t place = 0; place < AnswAry.size(); ++place) {
            AnswAry[place].gotoAndStop(place % 2 == 0 ? a : b);
        }
        tempAns = AnswAry[0].currentFrame() == FrameSaved ? AnswAry[0] : AnswAry[1];
        slitherIn();
    }

    // At the segment numbered `position`, 1 to 6 from the tail: alternation first; then AAB when
    // B's frame is even, ABB when it is odd.
    int colourAt(int position, int a, int b) const {
        if (activity < alternatingRounds) return position % 2 == 0 ? a : b;
        if (b % 2 == 0) return position % 3 == 0 ? b : a;
        return position == 1 || position == 4 ? a : b;
    }

    void slitherIn() {
        placing(snake, snakeStartX, _height / 3);
        hand1.hide();
        snake.play();
        scope.tween(snake, slither).x(_width / 2).ease(Ease::linear).then([this] {
            snake.gotoAndStop(1);
            showAnswers(true);
            if (activity == 0) startHint();
        });
    }

    Point onScreen(const Clip& clip) const { return clip.parent().localToGlobal(clip.position()); }

    void startHint() {
        scalingheight(hand1, handHeight);
        hand1.show();
        tweenHand();
    }

    void tweenHand() {
        hand1.setPosition(_mainMc.globalToLocal(onScreen(tempAns)));
        scope.tween(hand1, handGlide)
            .position(_mainMc.globalToLocal(onScreen(partAry.front())))
            .then([this] { tweenHand(); });
    }

    void onDown(const Clip& answer) {
        playEffect("Sfx/Sfx pick");
        current = answer;
        dragger.pickUp(answer, [this] { onUp(); });
    }

    void onUp() {
        const Clip& gap = partAry.front();
        if (!dragger.isOn(gap) || current.currentFrame() != FrameSaved) {
            playEffect("Sfx/SfxComputerError3");
            dragger.putBack();
            return;
        }
        gap.gotoAndStop(FrameSaved);
        playEffect("Sfx/SfxWindChime1");
        current.hide();
        dragger.putBack();
        // Once the snake is whole the hint has nothing left to show.
        scope.killTweensOf(hand1);
        hand1.hide();
        armAnswers(false);
        victoryAnimation.show();
        victoryAnimation.gotoAndPlay(1);
        praise(victoryArray);
        scope.atLastFrame(victoryAnimation, [this] { victoryAnimationStar(); });
    }

    void victoryAnimationStar() {
        rewindAndHide(victoryAnimation);
        snake.play();
        showAnswers(false);
        scope.tween(snake, slither).x(1.5 * _width).ease(Ease::linear).then([this] {
            if (++activity < rounds) {
                playgame();
            } else {
                celebrate();
            }
        });
    }

    void celebrate() {
        _homeBtn.hide();
        playEffect("emotions/Cheerkids1");
        ani2.show();
        ani2.gotoAndPlay(1);
        scope.atLastFrame(ani2, [this] { LastFrameOfAnim2(); });
    }

    void LastFrameOfAnim2() {
        placing(ani2, -1000, -1000);
        _stage.stopAllSounds();
        finish();
    }

    Clip snake, tray, hand1, victoryAnimation, ani2;
    int activity = 0;  // rounds finished
    std::vector<int> NumArr{2, 3, 4, 5, 6, 7};
    std::vector<Clip> partAry;  // its first is the round's gap
    std::vector<Clip> AnswAry;  // in the order of the game: place 0 shows colour A
    int FrameSaved = 0;         // the gap's colour, which the child supplies
    Clip tempAns;               // the right piece, where the hint starts
    Clip current;
    Dragger dragger{scope, _stage};
};

VOMBU_GAME(PreK_PatternSnake)

}  // namespace vombu::PreK
