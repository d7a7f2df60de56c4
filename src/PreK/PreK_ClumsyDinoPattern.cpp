#include "PreK/ToothBrushing.hpp"
#include "common/Clips.hpp"
#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 21;
constexpr int rounds = 5;
constexpr int crashFrame = 2, playFrame = 3;  // of the root; frame 1 is never shown
constexpr int gapFrame = 9;                   // of a tooth; 4 to 8 are its colours

// Of the screen's height.
constexpr double sceneHeight = 1.01, faceHeight = 1.0, trayHeight = 0.175, cloudHeight = 0.38,
                 cloudY = 0.30, animationHeight = 1.1, brushHeight = 0.15;

constexpr Millis trayRise = 1000ms, cloudSlide = 2000ms, cloudHold = 2500ms, faceLeaves = 500ms;
constexpr int cloudAwayMin = 3000, cloudAwayMax = 4500;  // ms

// How each dino comes to grief: frames of its `innerDino`, and the sound it makes on the way.
struct Crash {
    int hitFrame, teethFallFrame;
    std::string_view vehicle;
};
constexpr Crash crashes[] = {{66, 96, "skateboard"}, {66, 96, "toycar"}, {111, 139, "Walking4"}};

}  // namespace

// A clumsy dino crashes into a tree on a skateboard, in a toy car or on foot, and its teeth fall
// out. Its seven teeth come back in two alternating colours but one, and the child drags the
// tooth of the missing colour into the gap; then brushes them all clean. Five rounds.
class PreK_ClumsyDinoPattern final : public Game {
public:
    explicit PreK_ClumsyDinoPattern(Stage& stage) : Game(stage, downloadSounds) {}

private:
    void begin() override {
        loop_bg(bgLoop);
        loadSounds({effectFile("Sfx/Sfx pick"), effectFile("Sfx/SfxWindChime1"),
                    effectFile("Sfx/SfxWindChime4"), effectFile("emotions/Cheerkids1"),
                    ownFile("wrong"), ownFile("fix dinos teeth"), ownFile("Brushing Time!"),
                    ownFile("brushingsfx"), ownFile("clumsydinoexit")});
        playDinoFallingAnimation();
    }

    // The crash that opens every round. Any dino may come, the same one twice running too.
    void playDinoFallingAnimation() {
        _mainMc.gotoAndStop(crashFrame);
        const Clip scene = _mainMc["mainMovieClip"];
        const Clip dino = scene["dino"];
        dino.gotoAndStop(1);
        const int d = randomRange(1, std::ssize(crashes));
        const Crash& crash = crashes[d - 1];
        scope.loadSound(ownFile(crash.vehicle), [] {});
        scope.loadSound(ownFile("dinotreeimpact"), [] {});
        dino.gotoAndStop(d);
        innerDino = dino["innerDino"];
        innerDino.gotoAndStop(1);
        fillScreen(scene, sceneHeight);
        dino.setPosition(scene["dinoHitArea"].position());
        innerDino.play();
        vehicle = scope.loop(ownFile(crash.vehicle));
        scope.atFrame(innerDino, crash.hitFrame, [this] {
            playOwn("dinotreeimpact");
            vehicle.stop();
        });
        scope.atFrame(innerDino, crash.teethFallFrame, [this] { playOwn("teethfall"); });
        scope.atLastFrame(innerDino, [this] {
            innerDino.stop();
            vehicle.stop();
            getReadyForSetGame();
        });
    }

    void getReadyForSetGame() {
        _mainMc.gotoAndStop(playFrame);
        const Clip scene = _mainMc["mainMovieClip"];
        scene.gotoAndStop(1);
        fillScreen(scene, sceneHeight);
        face = _mainMc["dino"];
        fillScreen(face, faceHeight);
        tray = _mainMc["panel"];
        scalingheight(tray, trayHeight);
        cloud = _mainMc["imagePanel"];
        scalingheight(cloud, cloudHeight);
        placing(cloud, _width + cloud.width(), cloudY * _height);
        fillScreen(_mainMc["victory"], sceneHeight);
        const Clip animation = _mainMc["Animation"];
        fillScreen(animation, animationHeight);
        rewindAndHide(animation);
        for (const char* name : {"brush", "brush3", "tapHandBrush"}) {
            scalingheight(_mainMc[name], brushHeight);
        }
        _mainMc["brush"].gotoAndStop(1);
        setGame();
    }

    void setGame() {
        if (index == 0) playOwn("fix dinos teeth");
        placing(tray, _width / 2, _height + tray.height());
        scope.tween(tray, trayRise).y(_height);
        cloud.gotoAndPlay(1);
        slideCloudIn();
        resetPlayFrame();
        dealThePattern();
    }

    void resetPlayFrame() const {
        const Clip brush = _mainMc["brush"];
        brush["fogg"].gotoAndStop(1);
        brush.hide();
        const Clip teeth = face["panelTarget"];
        teeth.gotoAndStop(1);
        rewindAndHide(teeth["star"]);
        rewindAndHide(_mainMc["tapHandBrush"]);
        for (const Clip& victory : _mainMc.childrenContaining("victory")) {
            victory.gotoAndStop(1);
            victory["confity"].gotoAndStop(1);
            victory.hide();
        }
    }

    // In, a while there, out, and back again after a longer while.
    void slideCloudIn() {
        cloud.show();
        scope.tween(cloud, cloudSlide).x(_width - cloud.width()).ease(Ease::bounceOut).then([this] {
            cloudHoldTimer.start();
        });
    }

    void slideCloudOut() {
        scope.tween(cloud, cloudSlide).x(_width + cloud.width()).then([this] {
            cloudAwayTimer = scope.after(Millis(randomRange(cloudAwayMin, cloudAwayMax)),
                                         [this] { slideCloudIn(); });
        });
    }

    void sendCloudAway() {
        cloudHoldTimer.stop();
        cloudAwayTimer.cancel();
        scope.killTweensOf(cloud);
        cloud.hide();
    }

    // Colour A on the teeth at even places among the row's children and B on the odd ones; the
    // tray holds A on the left and B on the right, whichever the gap needs.
    void dealThePattern() {
        tiles = tray.childrenContaining("l");
        for (const Clip& tile : tiles) {
            tile.gotoAndStop(1);
            tile.hide();
            scope.on(tile, Pointer::press, [this, tile] { onDown(tile); });
        }
        ShuffleArray(colorAr);
        tiles.resize(2);
        tiles[0].gotoAndStop(colorAr[0]);
        tiles[1].gotoAndStop(colorAr[1]);
        for (const Clip& tile : tiles) tile.show();
        UpAr.clear();
        const std::vector<Clip> children = face["panelTarget"].children();
        for (std::size_t place = 0; place < children.size(); ++place) {
            if (!children[place].nameContains("Targetl")) continue;
            children[place].gotoAndStop(colorAr[place % 2]);
            UpAr.push_back(children[place]);
        }
        ShuffleArray(UpAr);
        savedFrame = UpAr.front().currentFrame();
        UpAr.front().gotoAndStop(gapFrame);
        letterPlacing();
    }

    void letterPlacing() const {
        const Clip board = tray["n"];
        const Clip &first = tiles[0], &second = tiles[1];
        const double y = -board.height() / 2;
        const double x =
            -board.width() / 2 + (board.width() - 2 * second.width()) / 2 + first.width() / 2;
        placing(first, x, y);
        placing(second, x + 1.5 * first.width(), y);
    }

    void onDown(const Clip& tile) {
        playEffect("Sfx/Sfx pick");
        dragger.pickUp(tile, [this] { onUp(); });
    }

    void onUp() {
        const Clip tile = dragger.piece();
        const Clip gap = UpAr.front();
        if (tile.overlaps(gap["inner1"]) && tile.currentFrame() == savedFrame) {
            rightDrop(tile, gap);
        } else {
            dragger.putBack();
            playOwn("wrong");
        }
    }

    void rightDrop(const Clip& tile, const Clip& gap) {
        gap.gotoAndStop(savedFrame);
        tile.hide();
        scope.off(tile, Pointer::press);
        ++rightDrops;
        playEffect("Sfx/SfxWindChime1");
        playOnce(_mainMc["Animation"]);
        sendCloudAway();
        scope.tween(tray, trayRise).y(_height + tray.height());
        if (rightDrops == rounds) _stage.dispatch("FluryEvent");
        scope.loadSound(commonWord("Amazing!"), [] {});
        brushing.emplace(scope, _stage, static_cast<const Screen&>(*this), musicFile, _mainMc,
                         ToothBrushing::Round{.teeth = UpAr,
                                              .colours = {colorAr[0], colorAr[1]},
                                              .showsHint = index == 0,
                                              .done = [this] { endRound(); }});
    }

    void endRound() {
        if (index < rounds - 1) {
            dinoLeaves();
        } else {
            celebrate();
        }
    }

    void dinoLeaves() {
        playOwn("clumsydinoexit");
        scope.tween(face, faceLeaves).x(-(_width / 4 + face.width() / 4)).then([this] {
            const Clip scene = _mainMc["mainMovieClip"];
            scene.gotoAndPlay(2);
            scope.atLastFrame(scene, [this, scene] {
                scene.gotoAndStop(1);
                ++index;
                playDinoFallingAnimation();
            });
        });
    }

    void celebrate() {
        const Clip victory = _mainMc["victory"];
        victory.gotoAndStop(randomRange(1, 2));
        victory.show();
        _homeBtn.hide();
        const Clip confity = victory["confity"];
        confity.show();
        confity.gotoAndPlay(1);
        playEffect("emotions/Cheerkids1");
        scope.atLastFrame(confity, [this, confity] {
            rewindAndHide(confity);
            // The word is cut by the end of the game, which comes in the same step.
            praise(victoryArray);
            finish();
        });
    }

    int index = 0;  // the round, from 0
    std::vector<int> colorAr{4, 5, 6, 7, 8};
    std::vector<Clip> UpAr;   // the teeth; the first is the round's gap
    int savedFrame = 0;       // the colour that the gap wants
    std::vector<Clip> tiles;  // in the tray's order: colour A, then B
    int rightDrops = 0;
    Clip innerDino, face, tray, cloud;
    Channel vehicle;
    Timer cloudHoldTimer{scope, cloudHold, Timer::oneShot, [this] { slideCloudOut(); }};
    Task cloudAwayTimer;
    Dragger dragger{scope, _stage};
    std::optional<ToothBrushing> brushing;
};

VOMBU_GAME(PreK_ClumsyDinoPattern)

}  // namespace vombu::PreK
