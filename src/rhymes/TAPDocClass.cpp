/*
 * Makes a scene's figures answer taps, by kinds that their names give. After `setAll`, the clips
 * are sorted into lists, and `divideAllClips` then gives them their tap handlers. A handler mostly
 * just sets a timeline going; `manageAndStop`, called on each frame, watches the labels that the
 * timelines reach and from them stops clips, plays sounds, sets off other clips and lets held
 * groups go on. What spans several frames is kept in `dic`, names of held clips and groups, and in
 * `wait`, the side tap still to be answered.
 */
#include "rhymes/TAPDocClass.hpp"

#include <algorithm>

namespace vombu::rhymes {
namespace {

constexpr double runnerStep = 7;  // each frame, in the parent's space

bool contains(std::string_view label, std::string_view part) {
    return label.find(part) != std::string_view::npos;
}

bool isSide(std::string_view name) {
    return name == "ONLEFT" || name == "ONRIGHT";
}

// The group that holds the "_MULTI" group of a "_TAP_M" clip; an empty handle for any other clip.
Clip multiHolderOf(const Clip& clip, const Clip& parent) {
    return parent.nameContains("_MULTI") && clip.nameContains("_TAP_M") ? parent.parent() : Clip();
}

// Undoes the `setTappable(false)` with which a tap shut the clip off while it answered.
void rest(const Clip& clip) {
    clip.gotoAndStop("stop");
    clip.setTappable(true);
}

}  // namespace

TAPDocClass::TAPDocClass(Stage& stage, Scope& owner)
    : tapSound(owner), stage(stage), handlers(owner) {
    stage.setTouchInput(TouchInput::touchPoints);
}

void TAPDocClass::setAll() {
    handlers.clear();
    for (auto* list : {&tapClipArr, &loopClipArr, &syncClipArr, &osClipArr, &innerClipArr}) {
        list->clear();
    }
    // `dic` goes by name, so an entry left over from one scene would count for a clip of the same
    // name in the next.
    dic.clear();
}

void TAPDocClass::enlist(const Clip& clip, std::vector<Clip>& list) {
    list.push_back(clip);
    // A clip that starts on "stop" is halted at once, or it could run past the label before
    // `manageAndStop` first looks at it.
    if (clip.frameLabel() == "stop") clip.stop();
}

void TAPDocClass::innerClipSet(const Clip& group) {
    // The call below passes in a "_MULTI" part, whose clips are wanted but which is not itself a
    // group to be watched unless its name also says "_INNER".
    if (group.nameContains("_INNER")) innerClipArr.push_back(group);
    for (const Clip& part : group.children()) {
        if (part.nameContains("_TAP")) {
            tapClipSet(part);
        } else if (part.nameContains("_SYNC")) {
            syncClipSet(part);
        } else if (part.nameContains("_LOOP")) {
            loopClipSet(part);
        } else if (part.nameContains("_MULTI")) {
            innerClipStop(group);
            innerClipSet(part);
        }
    }
}

void TAPDocClass::divideAllClips() {
    for (const Clip& clip : tapClipArr) {
        // The clip is captured by value, because the handler runs long after the loop variable is
        // gone.
        handlers.on(clip, Pointer::tap, [this, clip] { tapPlay(clip); });
    }
    for (const Clip& clip : loopClipArr) armLoop(clip);
    for (const Clip& clip : syncClipArr) {
        handlers.on(clip, Pointer::tap,
                    [this, clip](const PointerEvent& tap) { syncPlay(clip, tap.target); });
    }
    for (const Clip& clip : osClipArr) {
        handlers.on(clip, Pointer::tap, [this, clip] { onlySoundPlay(clip); });
    }
}

void TAPDocClass::armLoop(const Clip& clip) {
    handlers.on(clip, Pointer::tap, [this, clip] { loopPlay(clip); });
}

void TAPDocClass::removeTAPStuff() {
    // A side tap from the old scene must not be answered in the next one.
    wait.reset();
    tapSound.muteAll();
}

void TAPDocClass::announceTap(const Clip& clip) {
    // The name is set before the event goes out, so that a listener can read whose tap it was.
    mctap = clip.name();
    stage.dispatch("Movie Clip Tapped");
}

void TAPDocClass::tapPlay(const Clip& clip) {
    const Clip parent = clip.parent();
    announceTap(clip);
    if (!clip.nameContains("_ONLYR")) {
        // A plain clip plays on from where it stands. An "_ONLYR" clip starts from "stop" and
        // takes no more taps until `returnToRest` finds its answer over; with "_DIS" in its name
        // as well, it does not move.
        clip.play();
    } else if (!clip.nameContains("_DIS")) {
        clip.setTappable(false);
        dic.insert(clip.name());
        clip.gotoAndPlay("stop");
    }

    if (!parent) return;
    if (parent.nameContains("_INNER")) {
        const std::string_view section = parent.sectionLabel();
        // The group waits on this label for a tap. It is held while the clip answers, and
        // `tapClipStop` sends it on afterwards.
        if (section == "tapstop" || section == "tapplay") pauseGroup(parent);
    } else if (const Clip holder = multiHolderOf(clip, parent)) {
        // Here the outer group plays the answer, and the clip can be tapped again once that group
        // reaches its last frame.
        clip.setTappable(false);
        holder.gotoAndPlay("stop");
    }
}

void TAPDocClass::loopPlay(const Clip& clip) {
    announceTap(clip);
    clip.gotoAndPlay("tapStart");
    // Further taps are ignored until the clip reaches its last frame, where `loopClipStop` arms it
    // again.
    handlers.off(clip, Pointer::tap);
}

void TAPDocClass::syncPlay(const Clip& clip, const Clip& tappedPart) {
    announceTap(clip);
    if (!clip.nameContains("_SYNC_D")) return clip.play();

    const std::vector<Clip> partners = clip.childrenContaining("_SYNCINNER");
    if (partners.empty()) return;
    wait.reset();
    if (!isSide(tappedPart.name())) return;
    clip.setTappable(false);
    // The clip does not answer yet: `setLEFTRIGHTClip` plays it from "ONLEFT" or "ONRIGHT" once
    // the partner's own timeline reaches the same label, so that the two move together. There is
    // one such wait for the whole scene.
    wait = {partners.back(), clip, tappedPart.name()};
}

void TAPDocClass::onlySoundPlay(const Clip& clip) {
    announceTap(clip);
    for (const Label& label : clip.labels()) {
        if (contains(label.name, "OPS_")) tapSound.loadAndPlaySound(label.name);
    }
}

void TAPDocClass::manageAndStop() {
    for (const Clip& clip : tapClipArr) tapClipStop(clip);
    for (const Clip& clip : loopClipArr) loopClipStop(clip);
    for (const Clip& clip : syncClipArr) syncClipStop(clip);
    for (const Clip& group : innerClipArr) innerClipStop(group);
    for (const Clip& clip : osClipArr) osClipStop(clip);
    // This comes last because it puts a clip on a side label, which `syncClipStop` would take for
    // the end of an answer in the same pass, sending the clip back to rest.
    setLEFTRIGHTClip();
}

void TAPDocClass::tapClipStop(const Clip& clip) {
    // Its group's timeline may have dropped it since the scene began.
    const Clip parent = clip.parent();
    if (!parent) return;

    runClips(clip);
    // This may move the clip to "stop", so it comes before the test for that label, which can then
    // release the group in the same frame.
    returnToRest(clip, parent);
    if (clip.frameLabel() == "stop") {
        // A group held at "tapstop" starts over from frame 1 once the clip is back on "stop"; one
        // held at "tapplay" goes on from where it was once the clip reaches its last frame.
        if (parent.sectionLabel() == "tapstop" && unlock(parent)) parent.gotoAndPlay(1);
        clip.stop();
    }
    if (clip.atLastFrame() && parent.sectionLabel() == "tapplay" && unlock(parent)) parent.play();
    if (clip.frameLabel() == "SYNCPLAY") clip.gotoAndStop("stop");
    playLabelSound(clip);
    if (clip.nameContains("_ASYNC") && clip.frameLabel() == "PLAYANOTHER") {
        getAllClipLabels(clip.name());
    }
    if (clip.frameLabel() == "both") getAllClipLabels(clip.name());
}

void TAPDocClass::runClips(const Clip& runner) const {
    if (runner.nameContains("_RUNN")) {
        // A "_RUNN" clip 100 wide moves 7 to the left until it is past x = -100, and is then set
        // 100 beyond `W`. A "_RUNP" clip moves right and is not brought back here.
        runner.setX(runner.x() >= -runner.width() ? runner.x() - runnerStep : W + runner.width());
    } else if (runner.nameContains("_RUNP")) {
        runner.setX(runner.x() + runnerStep);
    }
}

void TAPDocClass::returnToRest(const Clip& clip, const Clip& parent) {
    if (const Clip holder = multiHolderOf(clip, parent); holder && holder.atLastFrame()) rest(clip);

    const std::string_view section = clip.sectionLabel();
    // Sections with "PS" in their label carry the answer's sounds, so they still belong to it.
    // `unlock` is asked last, so that it is not called while the answer runs.
    const bool answerIsOver = section != "stop" && !contains(section, "PS");
    if (clip.nameContains("_ONLYR") && answerIsOver && unlock(clip)) rest(clip);
}

void TAPDocClass::loopClipStop(const Clip& clip) {
    if (clip.atLastFrame()) armLoop(clip);
    // The idle stretch repeats until a tap sends the clip to "tapStart".
    if (clip.frameLabel() == "idleStop") clip.gotoAndPlay("idleStart");
}

void TAPDocClass::syncClipStop(const Clip& clip) {
    if (clip.nameContains("_SYNC_D") && isSide(clip.frameLabel())) rest(clip);
    playLabelSound(clip);
    if (clip.frameLabel() == "stop") clip.stop();
    if (clip.frameLabel() == "SYNCPLAY") getAllClipLabels(clip.name());
}

void TAPDocClass::innerClipStop(const Clip& group) {
    if (group.frameLabel() == "stop") group.gotoAndStop("stop");
}

void TAPDocClass::osClipStop(const Clip& clip) {
    if (clip.frameLabel() == "stop") clip.stop();
    // "OPS_" contains "PS_", so without this test the sounds meant for a tap would also play as
    // the timeline passes them.
    if (!contains(clip.frameLabel(), "OPS_")) playLabelSound(clip);
}

void TAPDocClass::setLEFTRIGHTClip() {
    if (!wait || wait->syncInnerChild.frameLabel() != wait->rightleftName) return;
    wait->rightleftClip.gotoAndPlay(wait->rightleftName);
    wait.reset();
}

// A clip that has been dropped stands still for ever, and would repeat its sound for as long.
void TAPDocClass::playLabelSound(const Clip& clip) {
    if (contains(clip.frameLabel(), "PS_") && stage.root().contains(clip)) {
        tapSound.loadAndPlaySound(clip.frameLabel());
    }
}

void TAPDocClass::getAllClipLabels(const std::string& name) {
    for (const Clip& clip : tapClipArr) {
        // The caller's name serves as a label: when "cow_TAP" reaches "both", the tap clips that
        // have a label "cow_TAP" play from there. A group around such a clip is held, as it is for
        // a tap.
        if (std::ranges::count(clip.labels(), name, &Label::name) == 0) continue;
        clip.gotoAndPlay(name);
        if (const Clip group = clip.parent(); group && group.nameContains("_INNER")) {
            pauseGroup(group);
        }
    }
}

void TAPDocClass::pauseGroup(const Clip& group) {
    group.stop();
    dic.insert(group.name());
}

}  // namespace vombu::rhymes
