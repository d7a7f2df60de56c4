/*
 * Lets a child colour the numbered parts of objects with swatches whose names hold their colours,
 * led at first by a pointing hand. makeBlank readies an object, a tap on a swatch sets
 * currentDownColor, and a tap on a part goes to colorObj, which colours or hints. Click listeners
 * double as state: a part that still listens is not yet coloured, and a swatch without one is
 * locked. `counter`, the parts coloured so far, decides how far the tutorial is.
 */
#include "PreK/Colouring.hpp"

#include <algorithm>

#include "common/Clips.hpp"
#include "common/Sounds.hpp"

namespace vombu::PreK {
namespace {

constexpr Colour blank{0xffffff};
constexpr int secondTutorialColour = 5;
constexpr Millis zoomTime = 1s;

enum SwatchFrame { plain = 1, selected = 2 };

// A name ending in "xff8000" gives the colour 0xff8000, provided that it has no earlier x.
Colour colourOf(const Clip& swatch) {
    constexpr int hexadecimal = 16;
    const std::string digits = swatch.name().substr(swatch.name().find('x') + 1);
    return {static_cast<std::uint32_t>(std::stoul(digits, nullptr, hexadecimal))};
}

Clip numeralsOn(const Clip& part) {
    return part.parent()["n" + std::to_string(numberOf(part))];
}

}  // namespace

Colouring::Colouring(Scope& scope, File musicFile, const Clip& pallet, Clip handDrag,
                     Clip tutorialObject, Finished finished)
    : scope(scope),
      musicFile(std::move(musicFile)),
      swatches(childrenStarting(pallet, "c")),
      handDrag(std::move(handDrag)),
      tutorialObject(std::move(tutorialObject)),
      finished(std::move(finished)) {
    makePalletNeutral();
    swatches.back().gotoAndStop(selected);
}

void Colouring::makeBlank(const Clip& object) {
    for (const Clip& part : childrenStarting(object, "o")) {
        part.setTint(blank);
        numeralsOn(part).show();
        scope.on(part, Pointer::click, [this, object, part] { colorObj(object, numberOf(part)); });
    }
}

bool Colouring::isFinished(const Clip& object) {
    // makeBlank has to come first: without its listeners an object would count as finished.
    return std::ranges::none_of(childrenStarting(object, "o"),
                                [](const Clip& part) { return part.listensFor(Pointer::click); });
}

void Colouring::startTutorial() {
    scope.play(spokenFile(musicFile, "color by number"));
    // A quick child may have begun while it rolled in, and the hand is then a step further.
    if (counter == 0) pointAt(tutorialObject, {0, tutorialObject.height() / 8});
}

void Colouring::keepHandOnTarget() const {
    // The target's position is read afresh on each call, so the hand can follow an object that
    // moves; with no target it stays as it is.
    if (handTarget) handDrag.setPosition(handTarget.stagePosition() + handOffset);
}

void Colouring::lockPalette() {
    for (const Clip& swatch : swatches) scope.off(swatch, Pointer::click);
}

void Colouring::selectColor(const Clip& swatch) {
    currentDownColor = swatch;
    makePalletNeutral();
    swatch.gotoAndStop(selected);
    // hideHand clears the target, so it has to come before pointAt sets a new one.
    hideHand();
    scope.play(musicFile / "colorclick.mp3");
    scope.play(commonWord(std::to_string(numberOf(swatch))));
    if (counter == 1) pointAt(tutorialObject["yz"]);
}

void Colouring::makePalletNeutral() const {
    for (const Clip& swatch : swatches) swatch.gotoAndStop(plain);
}

void Colouring::unlock(const Clip& swatch) {
    scope.on(swatch, Pointer::click, [this, swatch] { selectColor(swatch); });
}

// An empty handle if there is none.
Clip Colouring::swatchFor(int number) const {
    const auto found = std::ranges::find(swatches, number, numberOf);
    return found == swatches.end() ? Clip() : *found;
}

void Colouring::colorObj(const Clip& object, int number) {
    if (number != numberOf(currentDownColor)) return hintAt(number);

    scope.play(musicFile / "OnColoring.mp3");
    // One tap colours all the object's parts with that number. Each adds to `counter`, so three
    // such parts call advanceTutorial three times.
    for (const Clip& part : childrenStarting(object, "o")) {
        if (numberOf(part) != number) continue;
        scope.off(part, Pointer::click);
        hideHand();
        part.setTint(colourOf(currentDownColor));
        numeralsOn(part).hide();
        ++counter;
        advanceTutorial();
    }
    // Checked after the loop, so that `finished` is called once even when the last tap coloured
    // several parts.
    if (isFinished(object)) finished(object);
}

void Colouring::hintAt(int number) {
    scope.play(effectFile("emotions/UhohLady1"));
    if (const Clip swatch = swatchFor(number)) {
        swatch.setScale(0);
        scope.tween(swatch, zoomTime).scale(1).ease(Ease::bounceOut);
    }
}

// Takes the selected look off the swatches but leaves currentDownColor, so the last colour still
// works. When firstTimeShowHand() holds, just one swatch is unlocked and pointed at; otherwise the
// whole palette is unlocked.
void Colouring::advanceTutorial() {
    if (counter > tutorialParts) return;
    makePalletNeutral();
    if (firstTimeShowHand()) {
        unlock(swatchFor(secondTutorialColour));
        pointAt(swatchFor(secondTutorialColour));
    } else {
        for (const Clip& swatch : swatches) unlock(swatch);
    }
}

void Colouring::pointAt(const Clip& target, Point offset) {
    handTarget = target;
    handOffset = offset;
    keepHandOnTarget();
    handDrag.show();
    handDrag.gotoAndPlay(1);
}

void Colouring::hideHand() {
    handTarget = {};
    rewindAndHide(handDrag);
}

}  // namespace vombu::PreK
