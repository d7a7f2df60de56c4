/*
 * Monsters behind some places of a grid peek one after another until each has been clicked. A
 * round fills aryTree with its places and aryRight with those still to be found, and clicks count
 * once the last place has popped in. A click breaks off the current peek, reveals a monster or
 * shows a cross, and starts another peek unless aryRight is empty, which ends the round. frame
 * counts the rounds from 1 and picks both the layout and the look of the monsters.
 */
#include "PreK/PeekabooGame.hpp"

namespace vombu::PreK {
namespace {

// Of the screen's height.
constexpr double placeHeight = 0.37;
constexpr double crossHeight = 0.1;

// The grid, in widths and heights of one place.
constexpr int columns = 3;
constexpr int rows = 2;
constexpr double gridWidth = columns * 1.13;
constexpr double columnStep = 1.2;
constexpr double rowStep = 1.25;

constexpr Point crossOffset{-10, 0};  // pixels
constexpr auto crossTime = 250ms;

bool hidesMonster(const Clip& place) {
    return place.nameContains("right");
}

}  // namespace

PeekabooGame::PeekabooGame(Stage& stage, Rules rules)
    : Game(stage, rules.musicFile),
      rules(std::move(rules)),
      crossTimer(scope, crossTime, Timer::oneShot, [this] { fn_wrong(); }) {}

void PeekabooGame::begin() {
    loop_bg(3);
    startLevel();
}

// The order matters: places are closed before they are measured, and measured before popIn shrinks
// them to nothing. checkNum has to be zero before the pops start, as each adds one when it ends.
// After the first click of the game, beginer keeps the instruction from being spoken again.
void PeekabooGame::startLevel() {
    _mainMc.gotoAndStop(rules.layouts.at(frame - 1));
    generatingArray();
    placingObjects();
    checkNum = 0;
    for (const Clip& place : aryTree) popIn(place);
    if (!beginer) instruction = say(rules.instruction);
}

void PeekabooGame::generatingArray() {
    aryTree.clear();
    aryRight.clear();
    // A place with a monster goes into both lists, one without into aryTree alone.
    for (const Clip& child : _mainMc.children()) {
        if (hidesMonster(child)) aryRight.push_back(child);
        if (hidesMonster(child) || child.nameContains("wrong")) aryTree.push_back(child);
    }
    closeAllPlaces();
    ShuffleArray(aryTree);
}

void PeekabooGame::closeAllPlaces() const {
    for (const Clip& place : aryTree) place.gotoAndStop(closed);
}

void PeekabooGame::placingObjects() {
    fillScreen(_mainMc["bg"]);
    scalingheight(_mainMc["falseTick"], crossHeight);
    for (const Clip& place : aryTree) scalingheight(place, placeHeight);
    ShuffleArray(aryTree);

    // The first place's size stands for all. On a screen 1000 wide with places 200 wide, first.x
    // is (1000 - 678 + 200) / 2 = 261, and the columns fall at 261, 501 and 741.
    const double w = aryTree.at(0).width();
    const double h = aryTree.at(0).height();
    const Point first{(_width - gridWidth * w + w) / 2, (_height - rows * h + h) / 2};
    for (int slot = 0; const Clip& place : aryTree) {
        const int column = slot % columns, row = slot++ / columns;
        placing(place, first.x + column * columnStep * w, first.y + row * rowStep * h);
        place.show();
    }
}

void PeekabooGame::popIn(const Clip& place) {
    // The full scale is read as the target before setScale(0) wipes it out; in the other order a
    // place would grow to zero.
    scope.tween(place, rules.popInTime).scale(place.scaleY()).then([this] { addListener(); });
    place.setScale(0);
}

void PeekabooGame::addListener() {
    if (++checkNum < aryTree.size()) return;
    shownumber();
    for (const Clip& place : aryTree) {
        scope.on(place, Pointer::click, [this, place] { onClick(place); });
    }
}

// The first unfound monster peeks.
void PeekabooGame::shownumber() {
    const Clip& place = aryRight.at(0);
    place.gotoAndStop(peeking);
    peek = startPeek(place["monster"]);
    scope.atLastFrame(peek, [this] { reached_last_frame(); });
}

void PeekabooGame::reached_last_frame() {
    peek.gotoAndStop(1);
    // Closed while it is still in front, since the shuffle may bring another place there.
    aryRight.front().gotoAndStop(closed);
    ShuffleArray(aryRight);
    shownumber();
}

void PeekabooGame::onClick(const Clip& place) {
    beginer = true;
    instruction.stop();
    // Otherwise the broken-off peek could still reach its end and start a second chain of peeks.
    // After a wrong click the front of aryRight is unchanged, so the same monster peeks afresh.
    scope.offLastFrame(peek);
    hidesMonster(place) ? reveal(place) : showCross(place);
    aryRight.empty() ? endRound() : shownumber();
}

void PeekabooGame::reveal(const Clip& place) {
    place.gotoAndStop(revealing);
    place["obj1"].gotoAndStop(frame);
    place["obj1.obj2"].gotoAndPlay(1);
    monsterSound = playOwn("monstershiding");
    revealPoller.start();
    // It must leave the list here, because onClick tests for the end of the round right after
    // this.
    std::erase(aryRight, place);
    scope.off(place, Pointer::click);
    word = sayItem();
}

void PeekabooGame::showCross(const Clip& place) {
    const Clip cross = _mainMc["falseTick"];
    cross.setPosition(place.position() + crossOffset);
    cross.show();
    crossTimer.start();
    playEffect("emotions/UhohLady1");
}

void PeekabooGame::fn_wrong() {
    _mainMc["falseTick"].hide();
}

// A monster that has come all the way out stays there.
void PeekabooGame::lastFramenumber() {
    for (const Clip& place : aryTree) {
        if (place.currentFrame() != revealing) continue;
        if (!place["obj1.obj2"].atSecondToLastFrame()) continue;
        place.gotoAndStop(found);
        place[rules.foundItem].gotoAndStop(frame);
    }
}

void PeekabooGame::endRound() {
    // Places without a monster still take clicks until now, and one more would find aryRight empty
    // and end the round again.
    for (const Clip& place : aryTree) scope.off(place, Pointer::click);
    if (frame < std::ssize(rules.layouts)) {
        scope.after(rules.roundDelay, [this] { animationPlay(); });
    } else {
        word.thenEvenIfSilent([this] { endAnimationPlay(); });
    }
}

void PeekabooGame::animationPlay() {
    playEffect("Sfx/SfxWindChime4");
    praise(victoryArray);
    const Clip victory = _mainMc["victoryAnimation"];
    fillScreen(victory);
    playOnce(victory, [this] { lastFrame(); });
}

void PeekabooGame::lastFrame() {
    // startLevel reads the layout at frame - 1, so the count rises before the next round is set
    // up.
    ++frame;
    goToNextRound();
}

void PeekabooGame::endAnimationPlay() {
    _homeBtn.hide();
    praise(victoryArray);
    playEffect("other sounds/BalloonBurst4").then([this] { playEffect("emotions/Cheerkids1"); });
    const Clip celebration = _mainMc["victoryAnimationEnd"];
    fillScreen(celebration);
    playOnce(celebration, [this] { levelClear(); });
}

void PeekabooGame::levelClear() {
    monsterSound.stop();
    finish();
}

}  // namespace vombu::PreK
