/*
 * Plays a shuffled run of dot-joining pictures, one at a time. For each picture it counts the
 * dots, then repeats a cycle: the expected dot is armed and pulses, a press waits for a release
 * anywhere on the stage, and a release that counts draws a line and moves `ptCounter` on. The last
 * line to be drawn hands over to the derived game's animation, which must lead to closePicture for
 * the next picture or the finale to come. Listeners and tweens tied to one picture live in
 * `picture`, and closePicture clears them together.
 */
#include "PreK/DotToDotGame.hpp"

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr double handHeight = 0.15;  // of the screen
constexpr int hintedDots = 2;
constexpr double pulseSwell = 1.4;
constexpr auto halfPulse = 300ms;

}  // namespace

void DotToDotGame::begin() {
    mcArray = _mainMc.childrenContaining(rules.pictureMark);
    for (const Clip& clip : mcArray) rewindAndHide(clip);
    ShuffleArray(mcArray);
    loopAtOnce(rules.loop);
    say("join the dots");
    startGame();
}

void DotToDotGame::startGame() {
    for (const char* name : {"bg", "victoryAnimation", "conf"}) {
        fillScreen(_mainMc[name], rules.backdropHeight);
    }
    for (const char* name : {"victoryAnimation", "conf", "stars"}) rewindAndHide(_mainMc[name]);
    scalingheight(_mainMc["handmc"], handHeight);
    playGame();
}

void DotToDotGame::playGame() {
    currentMc = mcArray.at(mcCounter);
    currentMc.show();
    rewindAndHide(currentMc["done"]);
    // Finishing a picture hides its `og`, so one that comes round again needs it shown.
    currentMc["og"].show();

    // Dots are counted by looking up btn1, btn2 and so on until one is missing, so a gap in the
    // numbering would cut the picture short.
    ptTotalCounter = 0;
    while (dot(ptTotalCounter + 1)) rewindAndHide(segment(++ptTotalCounter));
    const Clip given = segment(ptTotalCounter);  // from the last dot back to the first
    given.gotoAndStop(given.totalFrames());
    given.show();

    ptCounter = 1;
    bringOnPicture();
}

// Joined dots go on listening, so that a line can be drawn from any of them.
void DotToDotGame::playGameNow() {
    const Clip expected = dot(ptCounter);
    picture.on(expected, Pointer::press, [this] { mcDown(); });
    // Read before the pulse starts, since both halves of the pulse are worked out from it.
    scalVal = {expected.scaleX(), expected.scaleY()};
    tweenAnim();
    findPosition();
}

void DotToDotGame::tweenAnim() {
    tweenBgOut = picture.tween(dot(ptCounter), halfPulse);
    tweenBgOut.scaleX(scalVal.x * pulseSwell).scaleY(scalVal.y * pulseSwell);
    tweenBgOut.then([this] { tweencomp(); });
}

void DotToDotGame::tweencomp() {
    tweenBgOut = picture.tween(dot(ptCounter), halfPulse);
    tweenBgOut.scaleX(scalVal.x).scaleY(scalVal.y).then([this] { tweenAnim(); });
}

void DotToDotGame::stopPulse() {
    tweenBgOut.kill();
    dot(ptCounter).setScale(scalVal.x, scalVal.y);
}

// The hand shows the way to the first dots of the first picture.
void DotToDotGame::findPosition() const {
    const Clip hand = _mainMc["handmc"];
    hand.setVisible(count == 0 && ptCounter <= hintedDots);
    hand.setPosition(dot(ptCounter).stagePosition());
}

void DotToDotGame::mcDown() {
    if (ptCounter == 1 && rules.saysOneAt == Pointer::press) sayNumber(1);
    picture.on(_stage.root(), Pointer::release,
               [this](const PointerEvent& release) { onUp(release.target); });
}

void DotToDotGame::onUp(const Clip& under) {
    picture.off(_stage.root(), Pointer::release);
    const Clip expected = dot(ptCounter);
    const bool first = ptCounter == 1;
    // Once all are joined there is no expected dot, yet the joined ones still take presses. The
    // first dot has no line to draw, so letting go anywhere joins it.
    if (!expected || (!first && under != expected)) return;

    stopPulse();
    if (!first || rules.saysOneAt == Pointer::release) sayNumber(ptCounter);
    if (!first) drawSegment(ptCounter - 1);
    burstOn(expected);
    if (++ptCounter <= ptTotalCounter) playGameNow();
}

void DotToDotGame::burstOn(const Clip& joined) {
    const Clip stars = _mainMc["stars"];
    stars.setPosition(joined.stagePosition());
    stars.show();
    stars.gotoAndPlay(1);
    scope.atFrame(stars, stars.totalFrames() - 1, [stars] { rewindAndHide(stars); });
}

void DotToDotGame::drawSegment(int number) {
    const Clip line = segment(number);
    line.show();
    line.gotoAndPlay(1);
    // With ten dots, tar10 is shown from the start and joining dot 10 draws tar9, the line that
    // ends the picture.
    if (number < ptTotalCounter - 1) {
        picture.atLastFrame(line, [line] { line.stop(); });
    } else {
        picture.atFrame(line, line.totalFrames() - 1, [this] { finishPicture(); });
    }
}

void DotToDotGame::finishPicture() {
    currentMc["og"].hide();
    for (int number = 1; number <= ptTotalCounter; ++number) rewindAndHide(segment(number));
    currentMc["done"].show();
    currentMc["done"].gotoAndPlay(1);
    playEffect("Sfx/SfxWindChime1");
    admirePicture();
}

void DotToDotGame::closePicture() {
    picture.clear();
    rewindAndHide(currentMc["done"]);
    ++count < picturesToPlay ? reset() : celebrate();
}

void DotToDotGame::reset() {
    // Wraps round when there are fewer pictures than rounds: three would play as 0, 1, 2, 0, 1.
    mcCounter = (mcCounter + 1) % mcArray.size();
    startGame();
}

void DotToDotGame::celebrate() {
    playEffect("emotions/Cheerkids1");
    playEffect("other sounds/BalloonBurst2");
    _homeBtn.hide();
    playOnce(_mainMc["conf"], [this] { finish(); });
}

Clip DotToDotGame::dot(int number) const {
    return currentMc["og"].find("btn" + std::to_string(number));
}

Clip DotToDotGame::segment(int number) const {
    return currentMc["tar" + std::to_string(number)];
}

}  // namespace vombu::PreK
