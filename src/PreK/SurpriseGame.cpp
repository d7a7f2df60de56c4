/*
 * Leads one egg at a time through a chain of pollers and clicks. setLanes brings an egg in,
 * tillVibration waits until it rests, three clicks crack it, and magic watches it open and hatches
 * a surprise. `last` then plays the surprise out and calls for the next egg or the celebration.
 * The handlers share the current egg in `etemp` and the current surprise in `animtemp`, so the
 * next egg may come only when both have finished.
 */
#include "PreK/SurpriseGame.hpp"

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 16;
constexpr int eggsInAGroup = 4;  // then they are shuffled again

constexpr int landingFrame = 10;
// The surprise comes out this many frames before the egg has broken open.
constexpr int hatchingFrames = 12;
constexpr int nameFrame = 15;

constexpr auto instructionDelay = 800ms;

constexpr double backdropHeight = 1.01;  // of the screen's

}  // namespace

void SurpriseGame::begin() {
    loadSounds({effectFile("whistle/Whistle5"), effectFile("Sfx/SfxWoodenHit7"),
                effectFile("other sounds/Egg Shake"), effectFile("other sounds/Crack1"),
                effectFile("emotions/Cheerkids1"), effectFile("other sounds/BalloonBurst2")});
    loadSounds({spokenFile(musicFile, "tap the egg")});
    layOut();
    fillPool();
    scope.after(instructionDelay, [this] { say("tap the egg"); });
    loop_bg(bgLoop);
    setLanes();
}

void SurpriseGame::layOut() {
    for (const Clip& child : _mainMc.children()) {
        if (child.nameContains("egg")) {
            child.gotoAndStop(1);
            scalingheight(child, rules.eggHeight);
            child.hide();
            eggarr.insert(eggarr.begin(), child);
        }
        if (child.nameContains("anim")) {
            child.gotoAndStop(1);
            scalingheight(child, rules.surpriseHeight);
            child.hide();
        }
        // Of the children with "bg" in their names, only the one called exactly that is shown.
        if (child.nameContains("bg")) child.setVisible(child.name() == "bg");
    }
    fillScreen(_mainMc["bg"], backdropHeight);
    layOutOverlay(_mainMc["homeBg"], backdropHeight);

    const Clip conf = _mainMc["conf"];
    scalingheight(conf, rules.confHeight);
    placing(conf, _width / 2, _height / 2);
    rewindAndHide(conf);

    const Clip loading = _mainMc["loadingScreen"];
    loading.hide();
    loading.gotoAndStop(loading.totalFrames() - 1);
}

void SurpriseGame::fillPool() {
    for (const Surprise& surprise : rules.surprises) {
        arr1.push_back(_mainMc["anim" + std::to_string(surprise.number)]);
    }
    // Unless the rules ask for a shuffle, the surprises keep the order in which they are listed;
    // the eggs are shuffled either way.
    if (rules.shuffled) ShuffleArray(arr1);
    ShuffleArray(eggarr);
}

void SurpriseGame::setLanes() {
    // Guards the read below: with three eggs, the fourth turn would ask for index 3.
    if (varEggShuffle >= std::ssize(eggarr)) {
        throw ClipError("the clip has " + std::to_string(eggarr.size()) + " eggs, not " +
                        std::to_string(eggsInAGroup));
    }
    etemp = eggarr[varEggShuffle];
    // The index runs from 0 to 3 and then starts over on a new shuffle, so no egg comes twice
    // within a group of four, though one may come again in the next group.
    if (++varEggShuffle == eggsInAGroup) {
        varEggShuffle = 0;
        ShuffleArray(eggarr);
    }
    placing(etemp, _width / 2, rules.eggY * _height);
    etemp.show();
    etemp.gotoAndPlay(1);
    playEffect("whistle/Whistle5");
    arrival.start();
}

void SurpriseGame::tillVibration() {
    if (etemp.currentFrame() == landingFrame) playEffect("Sfx/SfxWoodenHit7");
    // The arrival ends at a label, not a frame number, so eggs may take different times to settle.
    // They can be clicked only from then on.
    if (etemp.frameLabel() != "stop") return;
    arrival.stop();
    etemp.gotoAndStop("stop");
    shaking = "soundcheck";
    shake.start();
    scope.on(etemp, Pointer::click, [this] { first(); });
}

void SurpriseGame::bellsound() {
    // `shaking` names the child whose timeline marks the rattles. Every crack moves the egg to
    // another frame with a child of its own, so the name has to change along with the frame.
    if (etemp[shaking].frameLabel() == "stop") playEffect("other sounds/Egg Shake");
}

// Each tap hooks the next one, so that each counts once.
void SurpriseGame::first() {
    shaking = "soundcheck2";
    playEffect("other sounds/Crack1");
    etemp.gotoAndStop(etemp.currentFrame() + 1);
    scope.on(etemp, Pointer::click, [this] { middle(); });
}

void SurpriseGame::middle() {
    playEffect("other sounds/Crack1");
    shaking = "soundcheck3";
    etemp.gotoAndStop(etemp.currentFrame() + 1);
    scope.on(etemp, Pointer::click, [this] { second(); });
}

void SurpriseGame::second() {
    playEffect("other sounds/Crack1");
    // Stopped before the egg plays on, or bellsound would go on looking for soundcheck3 while the
    // egg opens.
    shake.stop();
    scope.off(etemp, Pointer::click);
    etemp.gotoAndPlay(etemp.currentFrame() + 1);
    opening.start();
}

void SurpriseGame::magic() {
    // An egg of 60 frames hatches on frame 48. The poller runs on after that to hide the shell at
    // its last frame, so for a while egg and surprise play together.
    if (etemp.currentFrame() == etemp.totalFrames() - hatchingFrames) hatch();
    if (etemp.atLastFrame()) {
        opening.stop();
        etemp.hide();
    }
}

void SurpriseGame::hatch() {
    if (l >= std::ssize(arr1)) throw ClipError("no surprise is left to hatch");
    // The index is raised here, before `last` compares it with eggsInGame, so that comparison
    // already counts the surprise on the screen.
    animtemp = arr1[l++];
    const Surprise& surprise = surpriseOf(animtemp);
    // Loaded only now, for this surprise alone, ahead of the frames on which `last` plays them.
    loadSounds({effectFile(surprise.secondEffect), effectFile(surprise.firstEffect)});
    animtemp.setPosition(etemp.position());
    animtemp.show();
    animtemp.gotoAndPlay(1);
    playing.start();
}

void SurpriseGame::last() {
    const Surprise& surprise = surpriseOf(animtemp);
    if (animtemp.currentFrame() == nameFrame) sayName(surprise);
    if (animtemp.frameLabel() == rules.secondLabel) playEffect(surprise.secondEffect);
    if (animtemp.frameLabel() == "stop") playEffect(surprise.firstEffect);
    if (!animtemp.atLastFrame()) return;

    playing.stop();
    animtemp.gotoAndStop(animtemp.totalFrames());
    animtemp.hide();
    // Checked only when the surprise has played to its end, so the last one is seen in full before
    // the confetti.
    if (l == rules.eggsInGame) return celebrate();
    scope.after(rules.pause, [this] { setLanes(); });
}

const SurpriseGame::Surprise& SurpriseGame::surpriseOf(const Clip& clip) const {
    // Undoes the naming in fillPool: anim7 gives 7, which is then looked up among the rules.
    const int number = numberAfter(clip.name(), "anim");
    const auto found = std::ranges::find(rules.surprises, number, &Surprise::number);
    if (found == rules.surprises.end())
        throw ClipError(clip.name() + " is no surprise of the game");
    return *found;
}

// Unlike the usual ending, no praise is said.
void SurpriseGame::celebrate() {
    playEffect("emotions/Cheerkids1");
    playEffect("other sounds/BalloonBurst2");
    _homeBtn.hide();
    playOnce(_mainMc["conf"], [this] { finish(); });
}

}  // namespace vombu::PreK
