#include "common/Dragger.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 22;
constexpr int noOfActivity = 5;
constexpr int brokenFrame = 1;  // of a plank; frames 2 to 9 are its eight looks
constexpr int eatingSoundFrame = 6;

// Of the screen's height.
constexpr double sceneHeight = 1.01, mouseHeight = 0.218, animationHeight = 1.1;
constexpr double speedPerFrame = 0.014;
// Where the scene and the filler meet, as a share of the scene's width from its middle: a
// hundredth short of its edge, so that the two lap over each other.
constexpr double fillerJoin = 0.49;

// In the units of the bridge scene's art.
constexpr double trayTop = 173, pairSpan = 130, pairGap = 85;

constexpr Millis mouseArrival = 1000ms, trayRise = 4000ms, runToCheese = 3000ms;
constexpr Millis blinkPeriod = 100ms;

enum Act { idleAct = 1, runAct, eatAct };

}  // namespace

// Mice cross a gorge on bridges of planks coloured in turn, A B A B; one plank is broken. The child
// drags the loose plank that keeps the pattern into the gap, and the mouse runs over to its cheese.
// Then the landscape scrolls on to the next bridge. Five bridges.
class PreK_PatternBridge final : public Game {
public:
    explicit PreK_PatternBridge(Stage& stage) : Game(stage, downloadSounds) {}

private:
    void begin() override {
        scene = _mainMc["mainMovieClip"];
        fillScreen(scene, sceneHeight);
        speed = speedPerFrame * _height;
        layOutOverlay(_mainMc["ani2"], animationHeight);
        layOutOverlay(_mainMc["ani1"], animationHeight);
        loop_bg(bgLoop);
        loadSounds({ownFile("Fix the broken bridge"), effectFile("Sfx/Sfx pick"),
                    effectFile("Sfx/SfxComputerError3"), effectFile("Sfx/SfxWindChime1"),
                    effectFile("animals/MouseSqueaks2"), effectFile("eating/EatingSwallowing1"),
                    effectFile("emotions/Cheerkids1")});
        start();
    }

    void start() {
        count = 0;
        mouse = _mainMc["mouse1"];
        mouse.show();
        tempBg = _mainMc["tempBg"];
        scalingheight(tempBg, sceneHeight);
        placeFillerAfterScene();
        act(runAct);
        scalingheight(mouse, mouseHeight);
        // The top left corner of the plank row, where the bridge begins.
        const Clip row = scene["container"];
        home = scene.localToGlobal({row.x() - row.width() / 2, row.y() - row.height() / 2});
        mouse.setPosition({-_width / 2, home.y});
        scope.tween(mouse, mouseArrival).position(home).then([this] { act(idleAct); });
        playGame();
    }

    void placeFillerAfterScene() const {
        placing(tempBg, scene.x() + fillerJoin * scene.width() + tempBg.width() / 2, _height / 2);
    }

    void act(Act which) const {
        mouse.gotoAndStop(which);
        static constexpr const char* parts[] = {"idle", "run", "eat"};
        mouse[parts[which - 1]].gotoAndPlay(1);
    }

    void playGame() {
        if (activity == 1) playOwn("Fix the broken bridge");
        _mainMc["ani2"].setPosition(centre());
        scene["cheese"].show();
        ShuffleArray(randArray);
        colourPlanks();
        chooseGap();
        prepareAnswers();
        placingAns();
    }

    void colourPlanks() {
        planks = scene["container"].childrenContaining("mis");
        for (std::size_t place = 0; place < planks.size(); ++place) {
            planks[place].gotoAndStop(randArray[place % 2]);
        }
    }

    // Never the first plank or the last, so the pattern can be read on both sides of the gap.
    void chooseGap() {
        std::vector<Clip> middle(planks.begin() + 1, planks.end() - 1);
        gap = ShuffleArray(middle).front();
        rightColour = gap.currentFrame();
        gap.gotoAndStop(brokenFrame);
    }

    // The first carries the right look, the second the last of the shuffled eight, which is
    // neither of the bridge's two.
    void prepareAnswers() {
        const std::vector<Clip> found = scene["anscontainer"].childrenContaining("A");
        answers = {found.at(0), found.at(1)};
        for (const Clip& answer : answers) {
            answer.gotoAndStop(1);
            answer["n"].hide();
            scope.on(answer, Pointer::press, [this, answer] { onDown(answer); });
        }
        answers[0]["n"].gotoAndStop(rightColour);
        answers[1]["n"].gotoAndStop(randArray.back());
        for (const Clip& answer : answers) answer["n"].show();
        ShuffleArray(answers);
    }

    // The tray's board has a fixed box, so a plank left on the last bridge does not widen it.
    void placingAns() {
        const Clip tray = scene["anscontainer"];
        const double width = tray.width();
        const double margin = (width - pairSpan) / 2;
        answers[0].setPosition({-width / 2 + margin / 1.2, 0});
        answers[1].setPosition({answers[0].x() + answers[0].width() + pairGap, 0});
        for (const Clip& answer : answers) answer.show();
        // The screen's height, taken as scene units: well below the scene's foot.
        tray.setPosition({0, _height / 2});
        scope.tween(tray, trayRise).y(trayTop);
    }

    void onDown(const Clip& answer) {
        playEffect("Sfx/Sfx pick");
        if (count == 0 && answer["n"].currentFrame() == rightColour) {
            gap.gotoAndStop(rightColour);
            dumyNo = rightColour;
            blink.start();
        }
        dragger.pickUp(answer, [this] { onUp(); });
    }

    // Shows the right look, the broken plank, the look again, and then the broken plank for good.
    void waiting() {
        gap.gotoAndStop(fr);
        fr = std::exchange(dumyNo, brokenFrame);
    }

    void onUp() {
        if (blink.running()) gap.gotoAndStop(brokenFrame);
        blink.stop();
        const Clip answer = dragger.piece();
        const Clip loose = answer["n"];
        if (dragger.isOn(gap["b1"]) && loose.currentFrame() == rightColour) {
            playEffect("Sfx/SfxWindChime1");
            loose.hide();
            gap.gotoAndStop(rightColour);
            ++count;
            bridgeMended();
            return;
        }
        playEffect("Sfx/SfxComputerError3");
        dragger.putBack();
    }

    void bridgeMended() {
        praise(victoryArray.subspan(2, 8));
        const Clip ani2 = _mainMc["ani2"];
        ani2.show();
        ani2.gotoAndPlay(1);
        scope.atLastFrame(ani2, [ani2] {
            ani2.setPosition({-1000, -1000});
            ani2.hide();
        });
        for (const Clip& answer : answers) scope.off(answer, Pointer::press);
        // A plank put in while the bridge still slides in waits for it to stop, so that the mouse
        // runs to where the cheese comes to rest.
        if (scrolling.running()) {
            runWaits = true;
        } else {
            runToTheCheese();
        }
    }

    void runToTheCheese() {
        runWaits = false;
        homecoming.stop();
        act(runAct);
        const Clip cheese = scene["cheese"];
        const double cheeseX = _mainMc.globalToLocal(cheese.stagePosition()).x;
        scope.tween(mouse, runToCheese).x(cheeseX).ease(Ease::linear).then([this, cheese] {
            arriveAtCheese(cheese);
        });
    }

    void arriveAtCheese(const Clip& cheese) {
        cheese.hide();
        act(eatAct);
        const Clip eating = mouse["eat"];
        scope.atFrame(eating, eatingSoundFrame, [this] { playEffect("eating/EatingSwallowing1"); });
        scope.atLastFrame(eating, [this] { eat(); });
        if (activity == noOfActivity) celebrate();
    }

    void celebrate() {
        _homeBtn.hide();
        playEffect("emotions/Cheerkids1");
        const Clip ani1 = _mainMc["ani1"];
        ani1.show();
        ani1.gotoAndPlay(1);
        scope.atLastFrame(ani1, [this, ani1] {
            ani1.setPosition({-1000, -1000});
            ani1.hide();
            mouse.hide();
        });
    }

    void eat() {
        playEffect("animals/MouseSqueaks2");
        act(runAct);
        if (activity < noOfActivity) {
            putBack = false;
            scrolling.start();
            return;
        }
        _stage.stopAllSounds();
        finish();
    }

    // The mouse keeps running on the spot as the land goes by, drifting back to the bridge's start.
    void panBg() {
        mouse.setX(mouse.x() > home.x ? mouse.x() - speed / 1.5 : home.x);
        scene.setX(scene.x() - 2 * speed);
        tempBg.setX(tempBg.x() - 2 * speed);
        if (!putBack && scene.x() < -scene.width() / 2) {
            scene.setX(tempBg.x() + tempBg.width() / 2 + fillerJoin * scene.width());
            putBack = true;
            ++activity;
            homecoming.start();
            playGame();
        }
        if (putBack && scene.x() < _width / 2) {
            scene.setX(_width / 2);
            placeFillerAfterScene();
            scrolling.stop();
            if (runWaits) runToTheCheese();
        }
    }

    // The clamp of the scroll writes `home.x` itself, so the two compare exactly.
    void mouseidle() {
        if (mouse.x() != home.x) return;
        homecoming.stop();
        act(idleAct);
    }

    int activity = 1;
    int count = 0;  // right drops in the whole game
    std::vector<int> randArray = {2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<Clip> planks;
    Clip gap;
    int rightColour = 0;
    std::array<Clip, 2> answers;  // in layout order
    Point home;                   // of the mouse, on the screen
    double speed = 0;
    int fr = 1, dumyNo = 0;  // of the blink; they carry over from one press to the next
    bool putBack = false;    // the scroll has brought the bridge round again
    bool runWaits = false;   // mended while the bridge was still coming in
    Clip scene, tempBg, mouse;
    Dragger dragger{scope, _stage};
    Timer blink{scope, blinkPeriod, Timer::repeating, [this] { waiting(); }};
    Poller scrolling{scope, [this] { panBg(); }};
    Poller homecoming{scope, [this] { mouseidle(); }};
};

VOMBU_GAME(PreK_PatternBridge)

}  // namespace vombu::PreK
