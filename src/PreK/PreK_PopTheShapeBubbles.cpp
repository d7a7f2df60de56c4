#include <cmath>
#include <optional>
#include <unordered_map>

#include "PreK/Walk.hpp"
#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 5;
constexpr int roundCount = 5;              // one for each shape
constexpr int entriesBeforeTheEnd = 5;     // a round can end from the step after these
constexpr int countedPopsToEndARound = 5;  // pool bubbles and two of the power bubbles count
constexpr int powerPlaces = 8;             // the power bubble comes with one of these steps

// The shape frames of every bubble, in this order.
constexpr std::string_view bubbleNameSoundArr[roundCount] = {"circle", "square", "rectangle",
                                                             "triangle", "oval"};
constexpr std::string_view bubblePopSoundArr[] = {"BubblePop1", "BubblePop2", "BubblePop3"};

enum Power { speedPower = 1, infinitePower = 2, hugePower = 3 };
constexpr std::string_view powerBubbles[] = {"", "power_speed", "power_infinite", "power_huge"};

// Of the screen's height, unless said otherwise.
constexpr double bubble_scale = 0.25, big_bubble_scale = 0.46, hugepower_bubble_scale = 0.33;
constexpr double huge_bubble_scale = 0.65, infinite_bubble_scale = 0.95;  // of its width
constexpr double loadingRise = 0.03;
constexpr double loadingFade = 0.05;  // of the title's alpha, each frame

// In units of the walk's reference screen, each frame.
constexpr double walkSpeed = 20, huge_bubble_speed_y = 20, infinite_bubble_speed = 15;
constexpr Point walkerAt{180, 440};
constexpr double bubbleRow = 160;

// Of the walker's timeline: it walks on the first frame and blows on the others.
constexpr int walkingFrame = 1, blowingFrame = 2, blowFrame = 18, hurriedBlowFrame = 14;

// The big bubble grows in this many frames, fewer under the speed power.
constexpr int normal_noOfFrames = 22;
// It grows from an eighth of its layout size to its layout size, on a screen 768 high.
constexpr double growthFrom = big_bubble_scale * 30 / 32, growthTo = big_bubble_scale * 30 / 4;

constexpr double power_speed_incr = 2.5;
constexpr auto power_interval = 3000ms;

}  // namespace

// A walker strolls along a seaside promenade blowing soap bubbles, and the child learns five shapes
// in five rounds. Each round begins with one big bubble of its shape, which is popped to hear the
// shape's name; then small bubbles of that shape float in from the right to be popped, among them
// one power bubble that speeds the walk up, sends up one huge bubble, or a whole sky of them.
class PreK_PopTheShapeBubbles final : public Game {
public:
    explicit PreK_PopTheShapeBubbles(Stage& stage) : Game(stage, downloadSounds, Measure::plain) {}

private:
    void begin() override {
        loop_bg(bgLoop);
        loadSounds({effectFile("water/WaterDrop3"), spokenFile(musicFile, "pop the bubbles"),
                    effectFile("Sfx/SfxWindChime4"), effectFile("other sounds/BalloonBurst4"),
                    effectFile("emotions/Cheerkids1")});
        _mainMc.gotoAndStop(2);
        say("pop the bubbles");
        layOut();
        const Clip walker = character();
        walker.setPosition(Walk::onScreen(*this, walkerAt));
        walker.gotoAndStop(walkingFrame);
        walker.setTakesPointer(false);
        bubble_positiony = std::floor(bubbleRow / Walk::referenceHeight * _height);
        walk.emplace(static_cast<const Screen&>(*this),
                     std::array{_mainMc["bg1"], _mainMc["bg2"], _mainMc["bg3"]},
                     Walk::Settings{.speed = walkSpeed,
                                    .entryFrequency = 3,
                                    .upperRow = bubbleRow,
                                    .secondJoin = 1,
                                    .thirdJoin = 2,
                                    .joinOverlap = 2,
                                    .wrapShare = 1,
                                    .centredTiles = true,
                                    .passedShare = 0.5},
                     [this](const Clip& bubble) { putBack(bubble); });
        walk->freepool = pool;
        scope.everyFrame([this] { loop(); });
    }

    // Each child of the clip is treated by the first of these that its name passes.
    void layOut() {
        for (const Clip& child : _mainMc.children()) {
            if (child.nameContains("character")) {
                scalingheight(child, child.height() / Walk::referenceHeight);
            } else if (child.nameContains("bg")) {
                scalingheight(child, 1.01);
            } else if (child.nameContains("bubble")) {
                initialseton(child);
                scalingheight(child, bubble_scale);
                pool.push_back(child);
            } else if (child.nameContains("big")) {
                initialseton(child);
                scalingheight(child, big_bubble_scale);
            } else if (child.nameContains("power")) {
                initialseton(child);
                scalingheight(child,
                              child.nameContains("huge") ? hugepower_bubble_scale : bubble_scale);
            } else if (child.nameContains("execute_huge")) {
                initialseton(child);
                scalingwidth(child, huge_bubble_scale);
            } else if (child.nameContains("execute_infinite")) {
                scalingwidth(child, infinite_bubble_scale);
                for (const Clip& bubble : child.children()) initialseton(bubble);
            }
        }
        // All pool bubbles have one size, which the blow aims by even when none of them is free.
        poolBubbleWidth = pool.empty() ? 0 : pool.front().width();
        // The loading panel covers the screen until it has risen away.
        fillScreen(_mainMc["loadscr"]);
        if (const Clip far = _mainMc.find("far")) fillScreen(far);
    }

    Clip character() const { return _mainMc["character"]; }

    // Hidden, on its first frame, and whole.
    static void initialseton(const Clip& bubble) {
        bubble.hide();
        bubble.gotoAndStop(1);
        bubble["inbub"].gotoAndStop(1);
    }

    // Shown on that frame, whole, its idle shimmer under way from anywhere in its cycle.
    void seton(const Clip& bubble, int frame) {
        seton_notrandom(bubble, frame);
        const Clip shimmer = bubble["inbub.ininbub"];
        shimmer.gotoAndPlay(randomRange(1, shimmer.totalFrames()));
    }

    static void seton_notrandom(const Clip& bubble, int frame) {
        bubble.show();
        bubble.gotoAndStop(frame);
        bubble["inbub"].gotoAndStop(1);
        bubble["inbub.ininbub"].gotoAndStop(1);
    }

    static void rewind(const Clip& bubble) {
        bubble.gotoAndStop(1);
        bubble["inbub"].gotoAndStop(1);
        bubble["inbub.ininbub"].gotoAndStop(1);
    }

    void arm(const Clip& bubble) {
        scope.on(bubble, Pointer::press, [this, bubble] { bubble_exit(bubble); });
    }
    void disarm(const Clip& bubble) { scope.off(bubble, Pointer::press); }

    // A bubble that has drifted off the left edge; a power bubble is never part of the pool.
    void putBack(const Clip& bubble) {
        rewind(bubble);
        disarm(bubble);
        if (!bubble.nameContains("power")) walk->freepool.push_back(bubble);
    }

    void loop() {
        if (!hasgamestarted) return raiseLoadingPanel();
        walk->moveTiles();
        if (walk->countDown() || gamejuststarted) entryStep();
        walk->wrap();
        walk->moveItems();
        walk->recycle();
    }

    // The walk sets off under the panel, which rises away while its title fades.
    void raiseLoadingPanel() {
        walk->moveTiles();
        const Clip panel = _mainMc["loadscr"];
        if (panel.y() + panel.height() / 2 > 0) {
            panel.moveBy({0, -loadingRise * _height});
            const Clip title = panel["loadtext"];
            title.setAlpha(std::max(title.alpha() - loadingFade, 0.0));
            return;
        }
        panel.stop();
        panel.hide();
        hasgamestarted = true;
    }

    // A step that ends a round, or opens the first, brings no bubble. A pool bubble that finds
    // the pool empty does not come either, but its step counts all the same.
    void entryStep() {
        if (gamejuststarted || (count_for_bigbub_appearance > entriesBeforeTheEnd &&
                                bubble_burst_count >= countedPopsToEndARound)) {
            count_for_bigbub_appearance = 0;
            bubble_burst_count = 0;
            if (beginer == 0) {
                bigbub_entry();
            } else if (++Count <= roundCount) {
                animationPlay();
            } else {
                endAnimationPlay();
            }
        } else if (count_for_bigbub_appearance == powerLocation) {
            bubble_entry(_mainMc[powerBubbles[powerToActivate]]);
        } else if (!walk->freepool.empty()) {
            bubble_entry(walk->freepool.front());
        }
        gamejuststarted = false;
        ++count_for_bigbub_appearance;
    }

    void bigbub_entry() {
        beginer = 1;
        onBigbubnum = Count;
        powerToActivate = drawOtherThan(prevPower, speedPower, hugePower);
        prevPower = powerToActivate;
        powerLocation = randomRange(1, powerPlaces);
        walk->holdCounter(true);
        walk->setLowerRowNext();
        character().gotoAndPlay(blowingFrame);
        blowWatch = scope.everyFrame([this] { addbubbleat18thframe(); });
    }

    void addbubbleat18thframe() {
        const Clip walker = character();
        if (speedTimer.running() && walker.currentFrame() < hurriedBlowFrame) {
            walker.gotoAndPlay(hurriedBlowFrame);
        }
        if (walker.atLastFrame()) {
            walker.gotoAndStop(walkingFrame);
            blowWatch.cancel();
        } else if (walker.currentFrame() == blowFrame) {
            blow();
        }
    }

    // The big bubble leaves the walker's mouth and grows on its way to the upper row, ending just
    // where an entry would be after as many frames.
    void blow() {
        playEffect("water/WaterDrop3");
        const Clip big = _mainMc["big"];
        seton(big, onBigbubnum);
        const Clip walker = character();
        placing(big, walker.x() + walker.width() / 2, walker.y());
        const Frames growth(noOfFrames);
        const double targetX = _width + poolBubbleWidth / 2 - walk->entrySpeed() * (noOfFrames + 1);
        const double screenScale = _height / 768;
        big.setScale(growthFrom * screenScale);
        scope.tweenByFrames(big, growth).x(targetX).ease(Ease::strongOut);
        bigRise = scope.tweenByFrames(big, growth);
        bigRise.y(bubble_positiony).ease(Ease::linear);
        scope.tweenByFrames(big, growth).scaleX(growthTo * screenScale).ease(Ease::elasticOut);
        scope.tweenByFrames(big, growth).scaleY(growthTo * screenScale).ease(Ease::strongOut);
        arm(big);
    }

    // A pool bubble or the round's power bubble comes in at the right, on the next row.
    void bubble_entry(const Clip& bubble) {
        walk->take(bubble);
        rewind(bubble);
        bubble.show();
        const bool lower = walk->lowerRowNext();
        walk->nextRow();
        bubble.setY(bubble_positiony + (lower ? _height / 7 : 0));
        walk->startAtRightEdge(bubble);
        seton(bubble, onBigbubnum);
        arm(bubble);
    }

    void bubble_exit(const Clip& bubble) {
        const bool huge = bubble.nameContains("execute_huge") || bubble.nameContains("power_huge");
        if (!bubble.nameContains("big") && !bubble.nameContains("execute") &&
            !bubble.nameContains("theone_infinite")) {
            walk->release(bubble);
        }
        bubble["inbub"].gotoAndPlay(2);
        disarm(bubble);
        startBurst(bubble);
        if (bubble.nameContains("execute_huge")) {
            playEffect("other sounds/Waterdrop1");
            stopHugePower();
            bubble.show();
            return;
        }
        if (huge) {
            sayShape();
            executeHugePower(bubble.currentFrame());
            return;
        }
        playEffect("other sounds/" + std::string(anyOf(bubblePopSoundArr)));
        if (bubble.nameContains("big")) {
            sayShape();
            walk->holdCounter(false);
            walk->bringNextItem();
        } else if (bubble.nameContains("power_speed")) {
            sayShape();
            executeSpeedPower();
        } else if (bubble.nameContains("power_infinite")) {
            sayShape();
            executeInfinitePower(bubble.currentFrame());
        } else if (bubble.nameContains("theone_infinite")) {
            popGroupBubble();
        }
        if (bubble.nameContains("bubble") || bubble.nameContains("power")) ++bubble_burst_count;
    }

    // The shape of the round that runs now.
    void sayShape() { say(bubbleNameSoundArr[onBigbubnum - 1]); }

    // One burstloop a bubble, however often it is pressed.
    void startBurst(const Clip& bubble) {
        Task& burst = bursts[&bubble.node()];
        if (!burst.running()) burst = scope.everyFrame([this, bubble] { burstloop(bubble); });
    }

    void burstloop(const Clip& bubble) {
        if (bubble.nameContains("execute_huge")) {
            bubble.moveBy({0, -hugeRiseSpeed()});
        } else if (bubble.nameContains("bubble") || bubble.nameContains("power")) {
            bubble.moveBy({-walk->entrySpeed(), 0});
        }
        if (!bubble["inbub"].atLastFrame()) return;
        rewind(bubble);
        bubble.hide();
        bursts[&bubble.node()].cancel();
        if (bubble.nameContains("big")) {
            bigRise.kill();
        } else if (!bubble.nameContains("power") && !bubble.nameContains("execute") &&
                   !bubble.nameContains("theone_infinite")) {
            walk->freepool.push_back(bubble);
        }
    }

    // After rounds 1 to 4; the next round begins when it is over.
    void animationPlay() {
        walk->holdCounter(true);
        playEffect("Sfx/SfxWindChime4");
        praise(victoryArray);
        const Clip show = _mainMc["victoryAnimation"];
        show.gotoAndStop(1);
        show.setTakesPointer(false);
        fillScreen(show);
        playOnce(show, [this] { bigbub_entry(); });
    }

    // The walk goes on behind it until the game is left.
    void endAnimationPlay() {
        _homeBtn.hide();
        walk->holdCounter(true);
        praise(victoryArray);
        playEffect("other sounds/BalloonBurst4").then([this] {
            playEffect("emotions/Cheerkids1");
        });
        const Clip show = _mainMc["victoryAnimationEnd"];
        show.gotoAndStop(1);
        fillScreen(show);
        playOnce(show, [this] { finish(); });
    }

    // The speed power: everything that goes with the walk goes faster for a while, and a big
    // bubble blown meanwhile grows faster.
    void executeSpeedPower() {
        walk->setPace(power_speed_incr);
        noOfFrames = static_cast<int>(normal_noOfFrames / power_speed_incr);
        speedTimer.stop();
        speedTimer.start();
    }

    void stopSpeedPower() {
        walk->setPace(1);
        noOfFrames = normal_noOfFrames;
        speedTimer.stop();
    }

    // The huge power: one very large bubble of the shape rises from below the screen.
    void executeHugePower(int shapeFrame) {
        const Clip huge = hugeBubble();
        seton(huge, shapeFrame);
        placing(huge, _width / 2, _height + huge.height() / 2);
        arm(huge);
        hugeRise.start();
    }

    void loopHugePower() {
        const Clip huge = hugeBubble();
        huge.moveBy({0, -hugeRiseSpeed()});
        if (huge.y() + huge.height() / 2 < 0) stopHugePower();
    }

    void stopHugePower() {
        const Clip huge = hugeBubble();
        disarm(huge);
        huge.hide();
        hugeRise.stop();
    }

    Clip hugeBubble() const { return _mainMc["execute_huge"]; }
    double hugeRiseSpeed() const { return _height * huge_bubble_speed_y / Walk::referenceHeight; }

    // The infinite power: a screen-wide flock of bubbles of the shape rises from below.
    void executeInfinitePower(int shapeFrame) {
        InfinitePowerInitiatedBy = shapeFrame;
        const Clip group = infiniteGroup();
        placing(group, _width / 2, _height + group.height() / 2);
        group.show();
        for (const Clip& bubble : group.children()) {
            seton_notrandom(bubble, 1);
            arm(bubble);
        }
        infiniteRise.start();
    }

    void loopInfinitePower() {
        const Clip group = infiniteGroup();
        group.moveBy({0, -_height * infinite_bubble_speed / Walk::referenceHeight});
        if (group.y() + group.height() / 2 < 0) stopInfinitePower();
    }

    void popGroupBubble() {
        if (++infinite_burst_count == std::ssize(infiniteGroup().children())) {
            stopInfinitePower();
        }
    }

    // Cuts short any pop still playing in the flock.
    void stopInfinitePower() {
        const Clip group = infiniteGroup();
        for (const Clip& bubble : group.children()) {
            disarm(bubble);
            rewind(bubble);
        }
        group.hide();
        infiniteRise.stop();
        infinite_burst_count = 0;
    }

    // A shape without a flock of its own takes the first.
    Clip infiniteGroup() const {
        const Clip own =
            _mainMc.find("execute_infinite_" + std::to_string(InfinitePowerInitiatedBy));
        return own ? own : _mainMc["execute_infinite_1"];
    }

    std::optional<Walk> walk;
    std::vector<Clip> pool;  // every pool bubble, in the clip's order
    double poolBubbleWidth = 0;
    double bubble_positiony = 0;  // the upper row, in whole pixels from the top

    int Count = 1;                        // the round, from 1; 6 once the fifth is over
    int onBigbubnum = 1;                  // the round's shape frame
    int count_for_bigbub_appearance = 0;  // the number of the next entry step of the round
    int bubble_burst_count = 0;           // counted pops since the last round ended
    int beginer = 0;                      // 1 once the first round has begun
    bool hasgamestarted = false;          // the loading panel has gone
    bool gamejuststarted = true;          // until the first frame of play
    int noOfFrames = normal_noOfFrames;

    int powerToActivate = speedPower, powerLocation = 1, prevPower = -1;
    int InfinitePowerInitiatedBy = 1;
    int infinite_burst_count = 0;

    Task blowWatch;
    Tween bigRise;
    std::unordered_map<const void*, Task> bursts;  // by bubble
    Timer speedTimer{scope, power_interval, Timer::oneShot, [this] { stopSpeedPower(); }};
    Poller hugeRise{scope, [this] { loopHugePower(); }};
    Poller infiniteRise{scope, [this] { loopInfinitePower(); }};
};

VOMBU_GAME(PreK_PopTheShapeBubbles)

}  // namespace vombu::PreK
