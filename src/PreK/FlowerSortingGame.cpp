#include "PreK/FlowerSortingGame.hpp"

#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int rounds = 3;
constexpr int bgLoop = 1;

// Of the screen's height.
constexpr double activityHeight = 1.01, sparkleHeight = 0.4, confettiHeight = 1.2,
                 leavesHeight = 1.6;
constexpr double spawnBeyondEdge = 50;  // pixels

// Of the clips' timelines.
constexpr int sparkleFrom = 6;
constexpr int confettiHidesAt = 50;
constexpr int leavesClosed = 30, leavesDeal = 31, leavesOpen = 70;

constexpr int shortestFlight = 9, longestFlight = 12;  // seconds
constexpr Millis wrongGlide = 2s;

}  // namespace

FlowerSortingGame::FlowerSortingGame(Stage& stage, Rules rules)
    : Game(stage, downloadSounds),
      rules(std::move(rules)),
      timeRange(randomRange(shortestFlight, longestFlight)) {}

void FlowerSortingGame::begin() {
    activity = _mainMc["activity_mc"];
    zones = {activity["o1"], activity["o2"]};
    sparkle = _mainMc["sparkle"];
    confetti = _mainMc["confetti"];
    leafAni = _mainMc["leafAni"];
    setGame();
}

void FlowerSortingGame::setGame() {
    ++mainGameCount;
    dealing();
    watch.start();
    loadSounds({effectFile("Sfx/SfxWindChime4"), effectFile("Sfx/Sfx pick"),
                effectFile("emotions/Cheerkids1"), effectFile("whistle/Whistle17")});
    bg.stop();

    const int kindCount = static_cast<int>(rules.words.size());
    color1 = getRandom(1, kindCount);
    color2 = drawOtherThan(color1, 1, kindCount);

    // The loop starts from its beginning at every deal.
    const File loop = loopSound(musicFile, bgLoop);
    scope.loadSound(loop, [this, loop] { bg = scope.loop(loop); });
    loadSounds({spokenFile(musicFile, rules.prompt), spokenFile(musicFile, rules.words[color1 - 1]),
                spokenFile(musicFile, rules.words[color2 - 1])});

    butterflies = _mainMc.childrenContaining("ButterFly");
    for (const Clip& thing : butterflies) {
        thing.show();
        collected(thing);
    }
    const std::vector<Clip> found = activity.childrenContaining("flower");
    flowers = {found.at(0), found.at(1)};

    if (std::exchange(firstTime, false)) {
        leafAni.gotoAndStop(1);
        // Play waits for the prompt, or goes on without it if it cannot be heard.
        say(rules.prompt).thenEvenIfSilent([this] {
            for (const Clip& thing : butterflies) {
                thing.show();
                takeInput(thing);
            }
        });
    } else {
        for (const Clip& thing : butterflies) takeInput(thing);
    }

    fillScreen(activity, activityHeight);

    for (std::size_t place = 0; const Clip& thing : butterflies) {
        const bool firstKind = place++ < thingCount / 2;
        showKind(thing, firstKind ? color1 : color2);
        placing(thing, firstKind ? -spawnBeyondEdge : _width + spawnBeyondEdge, 0);
    }
    flowers[0].gotoAndStop(color1);
    flowers[1].gotoAndStop(color2);

    setWaypoints();

    layOutOverlay(confetti, confettiHeight);

    flyAway();
}

void FlowerSortingGame::takeInput(const Clip& thing) {
    scope.on(thing, Pointer::press, [this, thing] { onDown(thing); });
    // A click follows the release of every drag that ends on the thing, as nearly all do.
    scope.on(thing, Pointer::click, [this] { flyAway2(); });
}

// A grid of six steps across and down, and middle points at six different tenths of the room that
// a thing leaves on each axis.
void FlowerSortingGame::setWaypoints() {
    for (std::size_t step = 0; step < thingCount; ++step) {
        butfliesX[step] = 0.1 * _width * static_cast<double>(step + 1);
        butfliesY[step] = 0.1 * _height * static_cast<double>(step + 1);
    }
    const Clip first = _mainMc["ButterFly1"];
    std::vector<int> tenths;
    for (std::size_t place = 0; place < thingCount; ++place) {
        const int tenth = drawUnused(1, 9, tenths);
        currentXValue[place] = (_width - first.width()) * 0.1 * tenth;
        currentYValue[place] = (_height - first.height()) * 0.1 * tenth;
    }
}

void FlowerSortingGame::flyAway() {
    for (std::size_t place = 0; place < butterflies.size(); ++place) {
        butterflies[place].show();
        fly(place, true);
    }
}

// Every thing in play sets out again from where it is, but for the one under the finger.
void FlowerSortingGame::flyAway2() {
    for (std::size_t place = 0; place < butterflies.size(); ++place) {
        if (butterflies[place] != held) fly(place, false);
    }
}

// A first flight goes out to a point of the grid, round a middle point and back; a later one goes
// from where the last flight at its place ended, round a middle point to a new point of the grid.
void FlowerSortingGame::fly(std::size_t place, bool first) {
    ShuffleArray(butfliesX);
    ShuffleArray(butfliesY);
    ShuffleArray(currentXValue);
    ShuffleArray(currentYValue);
    const int before = timeRange;
    while (timeRange == before) timeRange = randomRange(shortestFlight, longestFlight);

    const Point grid{butfliesX[place], butfliesY[place]};
    const Point middle{currentXValue[place], currentYValue[place]};
    scope.tween(butterflies[place], std::chrono::seconds(timeRange))
        .through({first ? grid : prev[place], middle, grid})
        .then([this] { flyAway2(); });
    prev[place] = grid;
}

void FlowerSortingGame::onDown(const Clip& thing) {
    playEffect("Sfx/Sfx pick");
    scope.killTweensOf(thing);
    currentButterfly = held = thing;
    thing.bringToFront();
    dragger.pickUp(thing, [this] { onUp(); });
}

// Judged by each zone it overlaps, the first flower's before the second's.
void FlowerSortingGame::onUp() {
    held = {};
    const Clip thing = dragger.piece();
    for (int zone = 0; zone < 2; ++zone) {
        if (thing.overlaps(zones[zone])) judge(thing, zone);
    }
}

void FlowerSortingGame::judge(const Clip& thing, int zone) {
    if (kindOf(thing) == flowers[zone].currentFrame()) {
        rightDrop(thing, zone);
        return;
    }
    playEffect("emotions/UhohLady1");
    scope.tween(thing, wrongGlide).position(centre());
}

void FlowerSortingGame::rightDrop(const Clip& thing, int zone) {
    Channel word = sayKind(zone == 0 ? color1 : color2);
    Channel chime = playEffect("Sfx/SfxWindChime4");

    sparkle.gotoAndStop(sparkleFrom);
    scalingheight(sparkle, sparkleHeight);
    placing(sparkle, thing.x(), thing.y());
    sparkle.show();
    sparkle.bringToFront();
    sparkle.gotoAndPlay(sparkleFrom);

    scope.killTweensOf(thing);
    sorted(thing);
    std::erase(butterflies, thing);
    scope.off(thing, Pointer::press);
    scope.off(thing, Pointer::click);
    if (butterflies.empty()) goConfetti(word, chime);
}

// The leaves come 2 s after the last drop, whatever its sounds do.
void FlowerSortingGame::goConfetti(Channel word, Channel chime) {
    if (rules.cheersAfterTheWord) {
        word.thenEvenIfSilent([this] {
            praise(appreciationWords);
            startConfetti();
        });
    } else {
        praise(appreciationWords);
        chime.thenEvenIfSilent([this] { startConfetti(); });
    }
    roundEnd.start();
}

void FlowerSortingGame::startConfetti() {
    playEffect("emotions/Cheerkids1");
    confetti.show();
    confetti.gotoAndPlay(1);
    // It plays on unseen until the next deal.
    scope.eachTimeAtFrame(confetti, confettiHidesAt, [this] { confetti.hide(); });
}

void FlowerSortingGame::leafLoad() {
    roundEnd.stop();
    butterflies.clear();
    fillScreen(leafAni, leavesHeight);
    if (rules.raisesLeaves) raiseUnderTop(leafAni);
    leafAni.show();
    if (mainGameCount == rounds) _homeBtn.hide();
    leafAni.gotoAndPlay(1);
    playEffect("whistle/Whistle17");
}

void FlowerSortingGame::stopSparkle() {
    if (sparkle.currentFrame() == sparkle.totalFrames() - 2) {
        sparkle.gotoAndStop(1);
        sparkle.hide();
    }
    if (leafAni.currentFrame() == leavesOpen) {
        leafAni.gotoAndStop(1);
        leafAni.hide();
    }
    if (leafAni.currentFrame() != leavesDeal) return;
    if (mainGameCount < rounds) {
        playEffect("whistle/Whistle19");
        setGame();  // behind the leaves, which open
        return;
    }
    leafAni.show();
    leafAni.gotoAndStop(leavesClosed);
    finish();
}

}  // namespace vombu::PreK
