/*
 * Keeps the jellies in two pools and moves those in play once a frame; the subclass decides when
 * to launch them, how they fall and what follows a splat. A press takes the jelly out of play and
 * puts a mark from a fixed stock of fifty under the pointer. Each playing mark has its own frame
 * handler, and these handlers also do the fading. The subclass calls endAfter to close the game.
 */
#include "PreK/SplatGame.hpp"

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 7;
constexpr int markCount = 50;

// Of the screen's height.
constexpr double markHeight = 0.3;
constexpr double backdropHeight = 1.01;

// Of the screen's width: out of sight, to the right.
constexpr double markParking = 2;

}  // namespace

SplatGame::SplatGame(Stage& stage, const Rules& rules)
    : Game(stage, downloadSounds, Measure::plain), rules(rules) {}

void SplatGame::begin() {
    loop_bg(bgLoop);
    say(rules.prompt);
    layOut();
    setLanes();
    scope.everyFrame([this] { t(); });
}

void SplatGame::layOut() {
    for (const char* unseen : {"back", "homeBg"}) _mainMc[unseen].hide();
    rewindAndHide(_mainMc["loadingScreen"]);
    layOutOverlay(_mainMc["victoryAnimation"], backdropHeight);
    fillScreen(_mainMc["bg"], backdropHeight);

    for (const Clip& jelly : _mainMc.childrenContaining("jelly")) {
        rewindAndHide(jelly);
        scalingheight(jelly, rules.jellyHeight);
        freePool.insert(freePool.begin(), jelly);
    }
    for (const Clip& other : _mainMc.childrenContaining("anima")) {
        if (!other.nameContains("jelly")) other.hide();
    }
    layOutMarks();
}

void SplatGame::layOutMarks() {
    for (int number = 1; number <= markCount; ++number) {
        const Clip mark = _mainMc["anima" + std::to_string(number)];
        scalingheight(mark, markHeight);
        mark.setX(markParking * _width);
        rewindAndHide(mark);
        // Taken before the push, the size is the index this mark is about to get, so anima1 is 0.
        animaArray.push_back(static_cast<int>(marks.size()));
        marks.push_back(mark);
    }
    markHandler.resize(marks.size());
}

int SplatGame::drawLane() {
    // Draws from 1 to 4, leaving out the last lane. At first rNo is -1, which rules out none of
    // them.
    rNo = drawOtherThan(rNo, 1, laneCount - 1);
    return rNo;
}

void SplatGame::launch(const Clip& jelly, Point from) {
    std::erase(freePool, jelly);
    // A jelly already in play is only moved, as a second entry in the pool would make it fall
    // twice a frame.
    if (std::ranges::find(usedPool, jelly) == usedPool.end()) usedPool.push_back(jelly);
    jelly.setPosition(from);
    jelly.show();
}

void SplatGame::fallOut(const Clip& jelly) {
    jelly.hide();
    scope.off(jelly, Pointer::press);
    std::erase(usedPool, jelly);
    freePool.push_back(jelly);
}

void SplatGame::makeTappable(const Clip& jelly) {
    scope.on(jelly, Pointer::press,
             [this, jelly](const PointerEvent& press) { spalStart(jelly, press.position); });
}

// A jelly that falls out leaves the list, and the walk goes on with the one after it.
void SplatGame::t() {
    // The walk is over a copy because fall may call fallOut, which erases from usedPool and would
    // upset a loop over the pool itself.
    for (const Clip& jelly : std::vector(usedPool)) {
        raiseUnderTop(jelly);
        fall(jelly);
    }
}

void SplatGame::spalStart(const Clip& jelly, Point at) {
    // Counted before afterSplat is called, so that won() already includes this splat there.
    ++splats;
    fallOut(jelly);
    const Colour colour =
        entryFor(rules.markColours, numberAfter(jelly.name(), "jelly"), jelly.name());
    Channel name = sayName(numberAfter(jelly.name(), "jelly"));
    playEffect("other sounds/Splat1");
    anim(colour, _mainMc.globalToLocal(at));
    afterSplat(name);
}

void SplatGame::anim(Colour colour, Point at) {
    // The front mark is the one used longest ago, and it goes to the back: the 51st splat takes
    // the mark of the first again.
    const int mark = animaArray.front();
    animaArray.pop_front();
    animaArray.push_back(mark);

    const Clip& clip = marks[mark];
    clip.setPosition(at);
    clip.setTint(colour);
    raiseUnderTop(clip);
    clip.setAlpha(1);
    clip.show();
    clip.gotoAndPlay(1);
    // A reused mark may still be playing; two handlers on it would fade everything twice as fast.
    markHandler[mark].cancel();
    markHandler[mark] = scope.everyFrame([this, mark] { la(mark); });
}

// Once the first mark has come to rest, every mark fades as long as any is playing.
void SplatGame::la(int mark) {
    // The flag is set between the two calls, so their order decides whether the frame on which the
    // first mark rests already fades.
    if (!rules.fadesAsTheFirstMarkRests) degrade();
    if (marks[mark].atLastFrame()) {
        marks[mark].stop();
        boolAlpha = true;
        markHandler[mark].cancel();
    }
    if (rules.fadesAsTheFirstMarkRests) degrade();
}

void SplatGame::degrade() const {
    if (!boolAlpha) return;
    // This runs once for each playing mark, so the fading adds up: with a step of 0.01 and three
    // marks playing, every mark loses 0.03 a frame, down to 0.
    for (const Clip& mark : marks) mark.setAlpha(std::max(mark.alpha() - rules.fadeStep, 0.0));
}

void SplatGame::endAfter(Channel lastName) {
    for (const Clip& jelly : _mainMc.childrenContaining("jelly")) jelly.hide();
    lastName.thenEvenIfSilent([this] { celebrate(); });
}

// The victory is the topmost child already, unless something has been raised over it.
void SplatGame::celebrate() {
    _homeBtn.hide();
    const Clip victory = _mainMc["victoryAnimation"];
    victory.bringToFront();
    placing(victory, _width / 2, _height / 2);
    playOnce(victory);
    playEffect("emotions/Cheerkids1");
    playEffect("other sounds/BalloonBurst2").thenEvenIfSilent([this] {
        praise("Amazing!");
        scope.after(rules.reportDelay, [this] { finish(); });
    });
}

}  // namespace vombu::PreK
