#include <algorithm>

#include "common/Clips.hpp"
#include "common/Dragger.hpp"
#include "common/Game.hpp"
#include "runtime/world/Device.hpp"

namespace vombu::PreK {
namespace {

constexpr int panelCount = 10;

// Of the screen's height.
constexpr double backdropHeight = 1.01;
constexpr double characterHeight = 0.35;
constexpr double speed2 = 0.03;  // the panels' step on each frame

// In the backdrop's own units.
constexpr double speedpar2 = 19.2;  // the ground's step
constexpr double speedpar3 = 1.6;   // the sky's step
// Closes when the layer before it misses a step, which is before it comes into view.
constexpr double groundGap = 0.96 * speedpar2;

constexpr auto soundPause = 500ms;

// The character's frames.
enum Gait { walking = 1, standing = 2, cheering = 3 };

// From left to right. Rows are stepped by index, so when the first of a row leaves its place, the
// one that takes that place misses the frame's step.
using Row = std::vector<Clip>;

double rightEdge(const Clip& clip) {
    return clip.x() + clip.width();
}

void sendToEnd(Row& row, const Clip& clip) {
    std::erase(row, clip);
    row.push_back(clip);
}

void joinLast(const Row& row, double gap = 0) {
    row.back().setX(rightEdge(row[row.size() - 2]) + gap);
}

// Gives whether the layer has left the screen, and with that gone to the end of the row.
bool stepLayer(Row& row, std::size_t index, double step) {
    const Clip layer = row[index];
    layer.moveBy({-step, 0});
    if (rightEdge(layer) >= 0) return false;
    sendToEnd(row, layer);
    return true;
}

Clip outlineOf(const Clip& piece) {
    return piece.parent()[piece.name() + "Target"];
}

}  // namespace

// A little wizard walks past ten panels, and halts at each until the child has pieced its numeral
// together.
class PreK_MagicalNumbers final : public Game {
public:
    explicit PreK_MagicalNumbers(Stage& stage) : Game(stage, downloadSounds, Measure::plain) {
        // The shell hears of it first, and has torn the game down by the time this runs.
        if (stage.world().device.isArm()) {
            scope.onEvenIfJustCancelled(Notice::deactivate, [this] { handleDeactivate(); });
        }
    }

private:
    struct Piece {
        Clip clip;
        Point home;
    };

    void handleDeactivate() { _stage.world().device.quit(); }

    void begin() override {
        loop_bg(14);
        const Clip bg = _mainMc["bg"];
        scalingheight(bg, backdropHeight);
        placing(bg, 0, 0);
        _parallaxs = {bg["sky1"], bg["sky2"], bg["sky3"]};
        _parallaxs2 = {bg["ground1"], bg["ground2"], bg["ground3"]};
        layOutOverlay(_mainMc["confity"]);
        character = _mainMc["character"];
        scalingheight(character, characterHeight);
        placing(character, character.width() / 4, _height / 2);
        playGame();
    }

    void playGame() {
        _activity = {_mainMc["homepg"]};
        for (int number = 1; number <= panelCount; ++number) {
            _activity.push_back(_mainMc["activity" + std::to_string(number)]);
        }
        for (double x = 0; const Clip& panel : _activity) {
            scalingheight(panel, 1);
            placing(panel, x, 0);
            x = rightEdge(panel);
        }
        walk.start();
    }

    // The walk

    void onEnter() {
        for (std::size_t index = 0; index < _parallaxs.size(); ++index) {
            if (stepLayer(_parallaxs, index, speedpar3)) joinLast(_parallaxs);
        }
        for (std::size_t index = 0; index < _parallaxs2.size(); ++index) {
            stepLayer(_parallaxs2, index, speedpar2);
            joinLast(_parallaxs2, groundGap);
        }
        stepPanels();
    }

    void stepPanels() {
        // The wider the screen, the sooner the halt, which keeps the puzzle near the middle.
        const double correction = 4.5 * _width / _height - 6;
        // NOLINTNEXTLINE(modernize-loop-convert): a halt changes the row
        for (std::size_t index = 0; index < _activity.size(); ++index) {
            const Clip panel = _activity[index];
            panel.moveBy({-speed2 * _height, 0});
            if (rightEdge(panel) < 0.1 * panel.height() * correction) haltAfter(panel);
        }
    }

    void haltAfter(const Clip& leaving) {
        if (count == 0) {
            std::erase(_activity, leaving);
            say("complete the puzzle");
        } else {
            resetActivity(leaving);
            sendToEnd(_activity, leaving);
            joinLast(_activity);
        }
        setupActivity();
        walk.stop();
        character.gotoAndStop(standing);
    }

    // The puzzle

    const Clip& currentPanel() const { return _activity.front(); }

    void setupActivity() {
        correctDragDrop = 0;
        pieces.clear();
        while (const Clip piece = currentPanel().find("o" + std::to_string(pieces.size() + 1))) {
            pieces.push_back({piece, piece.position()});
            scope.on(piece, Pointer::press, [this, piece] { onDownDragAndDrop(piece); });
        }
    }

    void onDownDragAndDrop(const Clip& piece) {
        dragger.pickUp(piece, [this] { onUpDragDrop(); });
        playEffect("Sfx/Sfx pick");
        currentPanel().bringToFront();
        piece.bringToFront();
    }

    void onUpDragDrop() {
        if (dragger.isOn(outlineOf(dragger.piece()))) return handleHit(dragger.piece());
        dragger.putBack();
        playEffect("Sfx/SfxComputerError3");
    }

    void handleHit(const Clip& piece) {
        piece.setPosition(outlineOf(piece).position());
        scope.off(piece, Pointer::press);
        outlineOf(piece).hide();

        const Clip stars = currentPanel()["stars"];
        stars.bringToFront();
        stars.setPosition(piece.position() + Point{piece.width(), piece.height()} * 0.5);
        playAndRewind(stars);
        playEffect("Sfx/SfxWindChime16");
        if (++correctDragDrop == pieces.size()) completePanel();
    }

    void completePanel() {
        for (const Piece& piece : pieces) piece.clip.hide();
        if (const Clip unfinished = currentPanel().find("incompletePiece")) unfinished.hide();
        currentPanel()["finalAnimation"].show();
        currentPanel()["finalAnimation"].gotoAndPlay(1);
        scope.after(soundPause, [this] { fn_star_snd(); });
        character.bringToFront();
        character.gotoAndPlay(cheering);
        scope.atLastFrame(character, [this] { checkAnimationComplete(); });
    }

    void fn_star_snd() {
        playEffect("Sfx/SfxWindChime4");
        scope.after(soundPause, [this, number = count + 1] { sayNumber(number); });
    }

    void checkAnimationComplete() {
        character.gotoAndStop(walking);
        ++count == panelCount ? celebrate() : walk.start();
    }

    void resetActivity(const Clip& panel) const {
        for (const auto& [piece, home] : pieces) {
            piece.setPosition(home);
            piece.show();
            outlineOf(piece).show();
        }
        if (const Clip unfinished = panel.find("incompletePiece")) unfinished.show();
        rewindAndHide(panel["finalAnimation"]);
    }

    void celebrate() {
        character["walker"].gotoAndStop("arrived");
        _homeBtn.hide();
        praise("excellent");
        playEffect("emotions/Cheerkids1");
        playEffect("other sounds/BalloonBurst2");
        _mainMc["confity"].bringToFront();
        playOnce(_mainMc["confity"], [this] { finish(); });
    }

    Row _activity;    // the panels; the walk halts at the first
    Row _parallaxs;   // the sky
    Row _parallaxs2;  // the ground
    Clip character;
    std::vector<Piece> pieces;        // of the panel of the latest halt
    std::size_t correctDragDrop = 0;  // how many of them are placed
    int count = 0;                    // completed panels
    Poller walk{scope, [this] { onEnter(); }};
    Dragger dragger{scope, _stage};
};

VOMBU_GAME(PreK_MagicalNumbers)

}  // namespace vombu::PreK
