/*
 * Runs a counting game round by round, leaving to derived classes how an item looks, bursts and
 * sounds. ScaleBalloons draws the round's count and arms its items, then PlaceBaloons, which needs
 * that count and those sizes, sends them up in two rows. Taps only start bursts; a poll on each
 * frame notices when all are over, brings up the monster, and later sees its celebration reach the
 * last frame. That leads to Renew or, with no count left in Arr, to the end of the game.
 */
#include "PreK/BurstRoundsGame.hpp"

#include <cmath>

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int itemCount = 10;
constexpr int usualCount = 5;  // the round in which items and hint have their own size
constexpr int framesAfterBurst = 5;

constexpr double bottomRow = 0.75;  // of the screen's height
constexpr double liftedX = 0.54;    // of the screen's width, for the fourth monster
constexpr double arrowStep = 0.02, growthBelowFive = 0.2, arrowGrowthBelowFive = 0.05;

constexpr Point faraway{10000, 10000};  // in `bg`, well off the screen

constexpr auto riseTime = 1s;
constexpr auto monsterRiseTime = 500ms;
constexpr auto shrinkTime = 200ms;
constexpr auto hintDelay = 1000ms;

std::string itemName(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

void BurstRoundsGame::begin() {
    loadOwnSounds();
    loadSounds({effectFile("emotions/Cheerkids1"), effectFile("other sounds/BalloonBurst2")});
    loop_bg(rules.bgLoop);
    layOut();
    say(rules.instruction);
    ScaleBalloons();
    PlaceBaloons();
}

void BurstRoundsGame::loadOwnSounds() {
    for (int number = 1; number <= itemCount; ++number) {
        loadSounds({commonWord(std::to_string(number))});
    }
}

void BurstRoundsGame::layOut() const {
    const Clip scene = bg();
    fillScreen(scene);
    const Clip arrow = scene["tapArrow"];
    arrow.hide();
    // The arrow is brought in front of the items, so it has to let taps through to the one
    // beneath.
    arrow.setTakesPointer(false);
    arrow.bringToFront();
    rewindAndHide(scene["Monster"]);
    celebrating().gotoAndStop(1);
    for (const char* effect : {"victoryAnimation", "confity"}) rewindAndHide(scene[effect]);
    for (int number = 1; number <= itemCount; ++number) {
        scene[itemName(rules.prefix, number)].setPosition(faraway);
    }
}

double BurstRoundsGame::rowSpan(int) const {
    return 0.9;
}

// Under the top row's items, or midway between them when there is one fewer.
double BurstRoundsGame::bottomRowX(int place, double step, int count) const {
    return rules.rowStart * _width + (count % 2 == 0 ? place - 0.5 : place) * step;
}

// Both branches meet at 1 for five items. With an itemStep of 0.05, ten items are drawn at 1 -
// 0.05 * 5 = 0.75, and four at 1 + 0.2 = 1.2.
double BurstRoundsGame::itemFactor(int count) const {
    return count > usualCount ? 1 - rules.itemStep * (count - usualCount)
                              : 1 + growthBelowFive * (usualCount - count);
}

double BurstRoundsGame::arrowFactor() const {
    return rndnmb > usualCount ? 1 - arrowStep * (rndnmb - usualCount)
                               : 1 + arrowGrowthBelowFive * (usualCount - rndnmb);
}

void BurstRoundsGame::ScaleBalloons() {
    BalloonArray.clear();
    shrinking.clear();
    balloonCount = 0;
    VictoryAnimationNeeded = true;
    YO = YO % 4 + 1;

    const bool firstRound = firstTimeTap;
    // Erasing the drawn count keeps it from coming twice, and an empty Arr then marks the last
    // round. Arr must not be empty here, which holds because Renew is scheduled only while counts
    // remain.
    const auto drawn = Arr.begin() + getRandom(0, static_cast<int>(Arr.size()) - 1);
    rndnmb = *drawn;
    Arr.erase(drawn);
    if (firstTimeTap) {
        tmr1 = scope.after(hintDelay, [this] { tapping(); });
        firstTimeTap = false;
    }

    for (int number = 1; number <= rndnmb; ++number) {
        const Clip item = bg()[itemName(rules.prefix, number)];
        resetItem(item);
        round.on(item, Pointer::click, [this, item] { BurstBalloon(item); });
        BalloonArray.push_back(item);
    }
    orderPlaces();
    for (const Clip& item : BalloonArray) size(item, itemFactor(rndnmb));
    bg()["tapArrow"].scaleBy(arrowFactor());
    // A poll in `round` ends with the round and is set anew each time; one in `scope` outlives it,
    // so it is set just once, in the first round.
    if (!rules.pollsAllGame) {
        round.everyFrame([this] { EveryFrameStuff(); });
    } else if (firstRound) {
        scope.everyFrame([this] { EveryFrameStuff(); });
    }
}

// Two rows, the top one taking the odd item; all rise together from below the screen.
void BurstRoundsGame::PlaceBaloons() {
    // With seven items, four go on top and three below. If rowSpan gives 0.9, a step is 0.225 of
    // the width: the top items stand 0.5, 1.5, 2.5 and 3.5 steps from the row's start, the lower
    // ones 1, 2 and 3.
    const int top = (rndnmb + 1) / 2;
    const double step = rowSpan(rndnmb) * _width / top;
    for (int index = 0; index < rndnmb; ++index) {
        const bool onTop = index < top;
        const double x = onTop ? rules.rowStart * _width + (index + 0.5) * step
                               : bottomRowX(index - top + 1, step, rndnmb);
        const Point target = inBg({x, (onTop ? rules.topRow : bottomRow) * _height});
        const Clip& item = BalloonArray[index];
        item.setPosition({target.x, _height + item.height() / 2});
        scope.tween(item, riseTime).y(target.y);
        if (index == 0) {
            bg()["tapArrow"].setPosition({target.x + rules.hintAcross * item.width(),
                                          target.y - rules.hintUp * item.height()});
        }
    }
}

void BurstRoundsGame::tapping() const {
    bg()["tapArrow"].show();
}

// Nothing else waits: other items can be tapped while this one bursts.
void BurstRoundsGame::BurstBalloon(const Clip& item) {
    ++balloonCount;
    playTapSound();
    // A tap within the first second cancels the hint before it shows; a later one hides it.
    tmr1.cancel();
    bg()["tapArrow"].hide();
    burst(item, balloonCount);
    // A second tap on the same item would raise the count past the number of items.
    round.off(item, Pointer::click);
}

void BurstRoundsGame::EveryFrameStuff() {
    everyFrameExtra();
    // pollItem also speaks numbers and starts the shrinking, so it has to run for each item on
    // each frame, not just until one is found unfinished.
    const auto done =
        std::ranges::count_if(BalloonArray, [this](const Clip& item) { return pollItem(item); });
    if (done == rndnmb && VictoryAnimationNeeded) {
        VictoryAnimationNeeded = false;
        VictoryAnimation();
    }
    if (!VictoryAnimationNeeded && celebrating().atLastFrame()) celebrationOver();
}

bool BurstRoundsGame::pollItem(const Clip& item) {
    const Clip bursting = burstingClip(item);
    if (!bursting) return false;
    // The count as it stands now: two quick bursts both say the later one.
    if (bursting.currentFrame() == spokenFrame) sayNumber(balloonCount);
    // A burst of 30 frames is over at frame 25. Stopping it there keeps this test true on later
    // polls, so that items finished at different times can all be counted in one frame;
    // `shrinking` keeps the tween from starting again each time.
    if (bursting.currentFrame() != bursting.totalFrames() - framesAfterBurst) return false;
    if (std::ranges::find(shrinking, bursting) == shrinking.end()) {
        shrinking.push_back(bursting);
        bursting.stop();
        scope.tween(bursting, shrinkTime).scale(0);
    }
    return true;
}

void BurstRoundsGame::VictoryAnimation() {
    raiseMonster().then([this] {
        if (Arr.empty()) {
            _homeBtn.hide();
            const Clip confetti = bg()["confity"];
            confetti.show();
            confetti.gotoAndPlay(1);
            return playFinalSounds();
        }
        const Clip effect = bg()["victoryAnimation"];
        effect.show();
        effect.play();
        playEffect(rules.roundCheer).then([this] { praise(victoryArray); });
    });
}

// Monster shows the round's monster, which rises from below the screen to a place of its own.
Tween BurstRoundsGame::raiseMonster() {
    const Clip monster = bg()["Monster"];
    // The frame has to be chosen first, since `victory` is looked up in the monster that it shows.
    monster.gotoAndStop(YO);
    const Clip victory = celebrating();
    victory.setY(_height + monster.height());
    const double h = victory.stageBox().height;
    const Point onScreen = YO == 3   ? Point{_width / 2, _height}
                           : YO == 4 ? Point{liftedX * _width, _height - h / 6}
                                     : Point{_width / 2, _height - h / 6};
    // `victory` is placed within Monster, so the point is converted. For the first monster on a
    // screen 768 high, a clip 300 high ends at 768 - 50 = 718.
    const Point target = monster.globalToLocal(onScreen);
    victory.setX(target.x);
    monster.show();
    victory.gotoAndPlay(1);
    return scope.tween(victory, monsterRiseTime).y(target.y);
}

void BurstRoundsGame::restMonster() {
    celebrating().gotoAndStop(1);
}

void BurstRoundsGame::sinkMonster() {
    const Clip monster = bg()["Monster"];
    const double sunk = monster.globalToLocal({_width / 2, sunkY * _height + monster.height()}).y;
    scope.tween(celebrating(), rules.sinkTime).y(sunk);
}

void BurstRoundsGame::playFinalSounds() {
    const auto praiseAndCheer = [this] {
        praise(victoryArray);
        playEffect("emotions/Cheerkids1");
    };
    if (!rules.praiseAfterBurst) return praiseAndCheer();
    playEffect("other sounds/BalloonBurst2");
    scope.after(*rules.praiseAfterBurst, praiseAndCheer);
}

void BurstRoundsGame::celebrationOver() {
    // This takes the clip off its last frame; otherwise a poll that runs all game would end the
    // same celebration again on the next frame.
    restMonster();
    rewindAndHide(bg()["victoryAnimation"]);
    sinkMonster();
    if (!rules.pollsAllGame) round.clear();
    if (Arr.empty()) return ResetParameters();
    betweenRounds();
    scope.after(rules.nextRoundDelay, [this] { Renew(); });
}

void BurstRoundsGame::Renew() {
    bg()["Monster"].hide();
    for (const Clip& item : BalloonArray) putAway(item);
    // arrowFactor depends on rndnmb, so the arrow's scaling has to be undone before ScaleBalloons
    // draws another count. After ten items it was scaled by 0.9, and 1 / 0.9 restores it.
    bg()["tapArrow"].scaleBy(1 / arrowFactor());
    ScaleBalloons();
    PlaceBaloons();
}

void BurstRoundsGame::putAway(const Clip& item) {
    size(item, 1);
    item.setPosition(faraway);
}

void BurstRoundsGame::ResetParameters() {
    bg()["confity"].hide();
    finish();
}

}  // namespace vombu::PreK
