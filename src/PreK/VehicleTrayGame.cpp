#include "PreK/VehicleTrayGame.hpp"

namespace vombu::PreK {
namespace {

constexpr auto riseTime = 1s;
constexpr double trayClearance = 0.01;  // of its own height, above the screen's edge

}  // namespace

VehicleTrayGame::VehicleTrayGame(Stage& stage, const Settings& settings)
    : Game(stage, downloadSounds), settings(settings), dragger(scope, stage, settings.dragging) {}

void VehicleTrayGame::begin() {
    placingObjects();
    loop_bg(settings.loop);
    gameBegin();
}

void VehicleTrayGame::placingObjects() {
    bg = _mainMc["bg"];
    fillScreen(bg, settings.backgroundHeight);

    tray = _mainMc[settings.tray.name];
    scalingheight(tray, settings.tray.height);
    placing(tray, _width / 2, belowScreen());

    fillScreen(_mainMc["confity"]);
    _mainMc["confity"].hide();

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
    playEffect("Sfx/Sfx pick");
    piece.bringToFront();
    dragger.pickUp(piece, [this] { onUp(); });
}

void VehicleTrayGame::onUp() {
    const Clip target = judgeDrop();
    dragger.putBack();
    if (target) {
        playEffect("Sfx/SfxWindChime4");
        onRightDrop(target);
    } else {
        wrongSndChan = playEffect("Sfx/SfxComputerError3");
    }
}

void VehicleTrayGame::startFinale(Action then) {
    _homeBtn.hide();
    playOnce(_mainMc["confity"], std::move(then));
    playEffect("other sounds/BalloonBurst2");
    playEffect("emotions/Cheerkids1");
    praise(settings.praiseWord);
}

}  // namespace vombu::PreK
