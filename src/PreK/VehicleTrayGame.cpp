/*
 * Carries what tray games with a vehicle share: laying out the clips, the drag of a piece, the
 * response to a drop, and the finale. begin prepares the scene and then hands over to the derived
 * game through gameBegin; raiseTray and makeDraggable are there for that game to call when its
 * pieces are due. From then on a press leads to onDown and the release to onUp, where the derived
 * game's judgeDrop decides what follows.
 */
#include "PreK/VehicleTrayGame.hpp"

namespace vombu::PreK {
namespace {

constexpr auto riseTime = 1s;
constexpr double trayClearance = 0.01;  // of its own height, above the screen's edge

constexpr std::string_view pickSound = "Sfx/Sfx pick";
constexpr std::string_view rightSound = "Sfx/SfxWindChime4";
constexpr std::string_view wrongSound = "Sfx/SfxComputerError3";

}  // namespace

VehicleTrayGame::VehicleTrayGame(Stage& stage, const Settings& settings)
    : Game(stage, downloadSounds), settings(settings), dragger(scope, stage, settings.dragging) {}

void VehicleTrayGame::begin() {
    placingObjects();
    loopAtOnce(settings.loop);
    loadSounds({spokenFile(musicFile, settings.prompt), effectFile(pickSound),
                effectFile(rightSound), effectFile(wrongSound), effectFile(settings.horn),
                commonWord(settings.praiseWord)});
    // This comes last, because the derived game relies on bg, tray and vehicle being set and
    // scaled.
    gameBegin();
}

void VehicleTrayGame::placingObjects() {
    bg = _mainMc["bg"];
    fillScreen(bg, settings.backgroundHeight);

    tray = _mainMc[settings.tray.name];
    scalingheight(tray, settings.tray.height);
    placing(tray, _width / 2, belowScreen());

    layOutOverlay(_mainMc["confity"]);

    vehicle = _mainMc[settings.vehicle.name];
    scalingheight(vehicle, settings.vehicle.height);
}

void VehicleTrayGame::raiseTray(Action then) {
    scope.tween(tray, riseTime).y(_height - trayClearance * tray.height()).then(std::move(then));
}

void VehicleTrayGame::makeDraggable(const Clip& piece) {
    scope.on(piece, Pointer::press, [this, piece] { onDown(piece); });
}

void VehicleTrayGame::onDown(const Clip& piece) {
    if (hintHand) hintHand.hide();
    playEffect(pickSound);
    piece.bringToFront();
    dragger.pickUp(piece, [this] { onUp(); });
}

void VehicleTrayGame::onUp() {
    // The drop is judged before putBack moves the piece from where it was let go. The piece is
    // home again when onRightDrop runs, so a refill appears there.
    const Clip target = judgeDrop();
    dragger.putBack();
    if (target) {
        playEffect(rightSound);
        onRightDrop(target);
    } else {
        wrongSndChan = playEffect(wrongSound);
    }
}

void VehicleTrayGame::startFinale(Action then) {
    _homeBtn.hide();
    // Only the confetti leads on to the next step; the cheer and the praise are started alongside
    // it.
    playOnce(_mainMc["confity"], std::move(then));
    burstAndCheer();
    praise(settings.praiseWord);
}

}  // namespace vombu::PreK
