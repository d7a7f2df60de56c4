/*
 * Leads a toothbrush through its whole visit: it rolls in, is taken, scrubs the teeth and leaves
 * while a star plays. The constructor starts the sequence, and from there tween ends, pointer
 * events and frame callbacks drive it. Two clips serve as the brush: brush3 arrives and waits for
 * the first press, and brush is the one held and moved from then on. A pointer move while it is
 * held may fade the teeth under its tip, and the last one to come clean triggers the star and then
 * round.done.
 */
#include "PreK/ToothBrushing.hpp"

#include "common/Sounds.hpp"

namespace vombu::PreK {
namespace {

constexpr Millis brushArrives = 3000ms, brushLeaves = 800ms;
constexpr Millis handToTeeth = 500ms, handBack = 1000ms;
constexpr int handSetsOffFrame = 6;

}  // namespace

ToothBrushing::ToothBrushing(Scope& outer, const Stage& stage, const Screen& screen, File musicFile,
                             Clip root, Round round)
    : scope(outer),
      stage(stage),
      screen(screen),
      musicFile(std::move(musicFile)),
      root(root),
      brush(root["brush"]),
      brush3(root["brush3"]),
      hand(root["tapHandBrush"]),
      star(root["dino.panelTarget.star"]),
      round(std::move(round)),
      dragger(scope, stage) {
    // The sequence starts once the members are ready; stage and screen are kept as references and
    // must outlive this object.
    onObjectSndComplete();
}

Channel ToothBrushing::play(std::string_view ownName) {
    return scope.play(ownSound(musicFile, ownName));
}

// The brush rolls in from the left, and can be taken once it is there.
void ToothBrushing::onObjectSndComplete() {
    brush3.setPosition(centre());
    brush3.show();
    brush3.setX(-brush3.width());
    play("Brushing Time!");
    scope.tween(brush3, brushArrives).x(centre().x).then([this] {
        if (round.showsHint) startHint();
        scope.on(brush3, Pointer::press, [this] { Brush3_Down(); });
    });
}

// The hand taps the brush, glides to the teeth, scrubs there, and comes back for another go.
void ToothBrushing::startHint() {
    hand.setPosition(brush3.position());
    hand.show();
    hand.gotoAndPlay(1);
    // Frame 6 comes round again whenever the hand returns and replays from frame 1, which keeps
    // the hint going until endHint.
    scope.eachTimeAtFrame(hand, handSetsOffFrame, [this] { glideHandToTeeth(); });
}

void ToothBrushing::glideHandToTeeth() {
    const Point teeth = root.globalToLocal(root["dino.panelTarget"].stagePosition());
    scope.tween(hand, handToTeeth).position(teeth).then([this] {
        scope.eachTimeAtFrame(hand, hand.totalFrames(), [this] {
            scope.tween(hand, handBack).position(brush3.position()).then([this] {
                hand.gotoAndPlay(1);
            });
        });
    });
}

void ToothBrushing::endHint() {
    // The tween and both frame hooks must go, since one left behind could set the hand moving
    // again. Brush3_Down calls this even when no hint was shown.
    scope.killTweensOf(hand);
    scope.offFrame(hand, handSetsOffFrame);
    scope.offLastFrame(hand);
    hand.gotoAndStop(1);
    hand.hide();
}

void ToothBrushing::Brush3_Down() {
    endHint();
    brushingSound.stop();
    brush.show();
    brush3.hide();
    scope.off(brush3, Pointer::press);
    brush.setPosition(centre());
    // The press that swaps the clips also picks up the brush, so the child need not press twice.
    holdBrush();
    scope.on(brush, Pointer::press, [this] { onBrushDown(); });
}

void ToothBrushing::onBrushDown() {
    brushingSound.stop();
    holdBrush();
}

void ToothBrushing::holdBrush() {
    dragger.pickUp(brush, [this] { onStageUp(); });
    scope.on(stage.root(), Pointer::move, [this] { onBrushMove(); });
}

// What is clean stays clean, and a faded colour stays as faded as it is.
void ToothBrushing::onStageUp() {
    scope.off(stage.root(), Pointer::move);
    brush["fogg"].gotoAndStop(1);
    brush.setPosition(centre());
    brushingSound.stop();
}

void ToothBrushing::onBrushMove() {
    const Clip tip = brush["brushTip"];
    for (const Clip& tooth : round.teeth) {
        if (tip.overlaps(tooth["inner1"]) && scrub(tooth)) {
            ++teethCount;
        }
    }
    if (teethCount == toothCount) brushingComplete();
}

// Whether this stroke has made the tooth clean.
bool ToothBrushing::scrub(const Clip& tooth) {
    brush["fogg"].gotoAndPlay(1);
    // Moves come in quick succession, so the sound is started only when it is not already playing.
    if (!brushingSound.playing()) brushingSound = play("brushingsfx");
    const int frame = tooth.currentFrame();
    if (frame != round.colours[0] && frame != round.colours[1]) return false;
    const Clip colour = tooth["n"];
    // From an alpha of 1, taking 0.025 a stroke down to 0.2 needs about 32 strokes. Turning to the
    // clean frame then keeps the tooth from being counted twice, as long as neither of the round's
    // colours is frame 3.
    colour.setAlpha(colour.alpha() - alphaRate);
    if (colour.alpha() > cleanAlpha) return false;
    tooth.gotoAndStop(cleanFrame);
    return true;
}

void ToothBrushing::brushingComplete() {
    scope.play(commonWord("Amazing!"));
    brushingSound.stop();
    scope.off(brush, Pointer::press);
    brush["fogg"].gotoAndStop(1);
    scope.off(stage.root(), Pointer::move);
    // The drag ends before the tween starts, or both would be moving the brush.
    dragger.letGo();
    scope.tween(brush, brushLeaves).x(-brush.width()).then([this] {
        brush.hide();
        brush["fogg"].gotoAndStop(1);
    });
    star.bringToFront();
    star.show();
    star.gotoAndPlay(1);
    scope.play(effectFile("Sfx/SfxWindChime4"));
    scope.atLastFrame(star, [this] { star_last_frame(); });
}

void ToothBrushing::star_last_frame() {
    // After the first pass the count is 1 and the star plays again; after the second it is 2 and
    // the round ends.
    if (++starPassesPlayed < starPasses) {
        star.gotoAndPlay(1);
        scope.atLastFrame(star, [this] { star_last_frame(); });
        return;
    }
    star.gotoAndStop(1);
    round.done();
}

}  // namespace vombu::PreK
