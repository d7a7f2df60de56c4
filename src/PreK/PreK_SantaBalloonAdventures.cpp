#include <optional>

#include "PreK/CountingWalkGame.hpp"
#include "PreK/CountingWalks.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 8;
constexpr int playFrame = 3;  // of the game's clip, on which everything lives

// Of the walker's timeline: it walks with `a1`, flies, or jumps with `a3`.
constexpr int walking = 1, flying = 2, jumping = 3;
constexpr int boingFrame = 7;  // of `a3`, as the walker leaves the ground

// Of the screen's height.
constexpr double walkerHeight = 0.55, balloonHeight = 0.4, balloonSpread = 0.18;
constexpr double confettiHeight = 0.45, giantHeight = 1.5, sceneryHeight = 1.01;
// Of its width.
constexpr double swarmWidth = 0.95;

constexpr double numberAbove = 25;  // screen pixels above a popped balloon

// In units of the walk's reference screen.
constexpr double groupSpeed = 10;    // of the width, though the groups rise
constexpr double groupSpread = 100;  // below the foot of the screen, of the height
constexpr double giantSpeed = 20, swarmSpeed = 12.5;

constexpr double speedUp = 3;
constexpr auto speedTime = 3000ms;
constexpr int drawsBeforeBored = 6;  // onto an empty screen, before a special one is brought
constexpr int groupCount = 3, swarmSize = 15;
constexpr int firstPop = 2, lastPop = 7;  // of the pop sounds

bool has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

bool isPowerKind(const Clip& balloon) {
    return balloon.nameContains("spl2") || balloon.nameContains("spl3") ||
           balloon.nameContains("spl4");
}

bool isPoolBalloon(const Clip& balloon) {
    return !balloon.nameContains("awsm") && !balloon.nameContains("big") &&
           !balloon.nameContains("many");
}

// "balloon16spl2" bursts as "balloon16burst".
std::string burstName(const std::string& balloon) {
    return balloon.substr(0, balloon.find("spl")) + "burst";
}

}  // namespace

// Santa walks through a snowy wood at night, and balloons float in to be popped and counted to
// ten. Special ones send him flying, raise a group or a swarm of balloons, or a giant one.
class PreK_SantaBalloonAdventures final : public CountingWalkGame {
public:
    explicit PreK_SantaBalloonAdventures(Stage& stage)
        : CountingWalkGame(stage, {.walk = walks::snowyLane,
                                   .growthDelay = 0ms,
                                   .numberAcross = 0,
                                   .endsWithTheCheer = false,
                                   .numbersGrow = false}) {}

private:
    void begin() override {
        _mainMc.gotoAndStop(playFrame);
        const Clip confetti = _mainMc["confettiFinal"];
        confetti.gotoAndStop(1);
        confetti.bringToFront();
        for (const char* unused : {"endScreen", "cover"}) _mainMc[unused].hide();
        loadSounds({effectFile("emotions/Cheerkids2"), effectFile("laugh/hohoho new"),
                    effectFile("boing/Boing1"), effectFile("other sounds/BalloonBurst8")});
        loop_bg(bgLoop);
        say("pop the balloons");

        std::vector<Clip> pool;
        int groupBursts = 0;
        for (const Clip& child : _mainMc.children()) {
            if (child.nameContains("fadescr")) {
                scalingheight(child, sceneryHeight);
            } else if (child.nameContains("character")) {
                scalingheight(child, walkerHeight);
            } else if (child.nameContains("bg")) {
                scalingheight(child, sceneryHeight);
            } else if (child.nameContains("balloon")) {
                scalingheight(child, balloonHeight);
                child.hide();
                if (!child.nameContains("burst")) pool.push_back(child);
            } else if (child.nameContains("awsm")) {
                scalingheight(child, balloonHeight);
                child.hide();
                if (child.nameContains("burst")) {
                    ++groupBursts;
                } else {
                    const int number = numberAfter(child.name(), "awsm");
                    powerballoons[number <= 4 ? 0 : number <= 8 ? 1 : 2].push_back(child);
                }
            } else if (child.nameContains("confetti")) {
                scalingheight(child, confettiHeight);
                child.hide();
                placing(child, _width / 2, _height);
            } else if (child.nameContains("big")) {
                child.hide();
                scalingheight(child, giantHeight);
            } else if (child.nameContains("many")) {
                scalingwidth(child, swarmWidth);
            }
        }
        awsm_balloons_count = static_cast<double>(groupBursts) / groupCount;
        for (const Clip& burst : swarm().childrenContaining("burst")) burst.hide();

        const Clip walker = character();
        walker.setPosition(walkerPlace());
        walker.gotoAndStop(walking);
        setUpWalk([this](const Clip& balloon) { rest(balloon); });
        walk->freepool = std::move(pool);
        loop = scope.everyFrame([this] { step(); });

        walker.setTakesPointer(false);
        _mainMc["confetti"].setTakesPointer(false);
    }

    void step() {
        walk->moveTiles();
        walk->moveNumbers();
        if (walk->countDown()) balloon_entry();
        walk->wrap();
        walk->moveItems();
        walk->recycle();
        boingAsHeJumps();
    }

    // One boing each time round the jump.
    void boingAsHeJumps() {
        const int frame = character().currentFrame() == jumping ? jumpingPart().currentFrame() : 0;
        if (frame == boingFrame && lastJumpFrame != boingFrame) playEffect("boing/Boing1");
        lastJumpFrame = frame;
    }

    // A balloon that floats off unpopped is free again at once, and a power it would have started
    // may come from another.
    void rest(const Clip& balloon) {
        balloon.gotoAndStop(1);
        scope.off(balloon, Pointer::click);
        walk->freepool.push_back(balloon);
        if (isPowerKind(balloon) && ispoweron) ispoweron = false;
    }

    bool mayEnter(const Clip& balloon) const {
        if (balloon.nameContains("spl5") && !walk->lowerRowNext()) return false;
        return !(ispoweron && isPowerKind(balloon));
    }

    // Any free balloon, except that after six draws in a row onto an empty screen a balloon of
    // speed or of a group is brought. If none may come, none does.
    void balloon_entry() {
        const std::vector<Clip>& free = walk->freepool;
        if (std::ranges::none_of(free, [this](const Clip& b) { return mayEnter(b); })) return;
        const auto anyPlace = [&] { return static_cast<std::size_t>(random() * free.size()); };
        std::size_t place = 0;
        do {
            if (walk->usedpool.empty() && !ispoweron && character().currentFrame() == walking) {
                if (gettingbored < drawsBeforeBored) {
                    place = anyPlace();
                    ++gettingbored;
                } else {
                    gettingbored = 0;
                    const int kind = randomRange(1, 2);
                    const std::string mark = "spl" + std::to_string(kind);
                    const auto special = std::ranges::find_if(
                        free, [&](const Clip& b) { return b.nameContains(mark); });
                    place = special != free.end() ? static_cast<std::size_t>(special - free.begin())
                                                  : std::min<std::size_t>(kind, free.size()) - 1;
                }
            } else {
                gettingbored = 0;
                place = anyPlace();
            }
        } while (!mayEnter(free[place]));
        enter(free[place]);
    }

    void enter(const Clip balloon) {
        walk->take(balloon);
        balloon.setY(walk->nextRow());
        double spread = random() * balloonSpread - balloonSpread / 2;
        if (balloon.nameContains("spl5")) spread = -std::abs(spread);
        balloon.gotoAndStop(1);
        scalingheight(balloon, balloonHeight + spread);
        const Clip burst = _mainMc[burstName(balloon.name())];
        burst.gotoAndStop(1);
        scalingheight(burst, balloonHeight + spread);
        walk->startAtRightEdge(balloon);
        scope.on(balloon, Pointer::click, [this, balloon] { balloon_exit(balloon); });
        balloon.show();
        balloon.gotoAndPlay(1);
    }

    void balloon_exit(const Clip& balloon) {
        const std::string& name = balloon.name();
        const Point at = balloon.position();
        if (has(name, "spl1")) {
            presentNumbers(at);
            speedUpWalk();
        } else if (has(name, "spl2")) {
            presentNumbers(at);
            executepower2(name);
        } else if (has(name, "spl3")) {
            presentNumbers(at);
            executepower3(name);
        } else if (has(name, "spl4")) {
            presentNumbers(at);
            executepower4();
        } else if (has(name, "awsm")) {
            ++awsm_burst_count;
        } else if (!has(name, "big") && !has(name, "many") && !has(name, "spl5")) {
            presentNumbers(at);
        }
        checkPowers(name);

        if (isPoolBalloon(balloon)) walk->release(balloon);
        scope.off(balloon, Pointer::click);
        scope.off(balloon, Pointer::press);
        balloon.hide();
        if (has(name, "big")) {
            playEffect("other sounds/BalloonBurst8");
        } else if (has(name, "spl5")) {
            playEffect("whistle/WhistleDouble4");
        } else {
            playEffect("other sounds/BalloonBurst" +
                       std::to_string(randomRange(firstPop, lastPop)));
        }
        if (has(name, "spl6")) playEffect("Sfx/SfxWindChime1");

        const Clip burst = (has(name, "many") ? swarm() : _mainMc)[burstName(name)];
        burst.setPosition(at);
        burst.show();
        burst.gotoAndPlay(1);
        startBurst(burst, isPoolBalloon(balloon) ? balloon : Clip{});
    }

    void presentNumbers(Point at) { count({at.x, at.y - numberAbove}, 0); }

    // A whole group or the whole swarm popped earns a reward; any giant popped ends the one rising.
    void checkPowers(const std::string& name) {
        if (awsm_burst_count == awsm_balloons_count) {
            stoppower2();
            reward();
        } else if (has(name, "big")) {
            stoppower3();
        } else if (has(name, "many") && ++many_burst_count == swarmSize) {
            stoppower4();
            reward();
        }
    }

    // Each frame of a burst, and of the reward confetti, until it reaches its end.
    struct Burst {
        Clip clip;
        Clip balloon;  // a pool balloon, free again once its burst is over
    };

    void startBurst(const Clip& clip, const Clip& balloon) {
        std::erase_if(bursts, [&](const Burst& burst) { return burst.clip == clip; });
        bursts.push_back({clip, balloon});
        burstloop.start();
    }

    void burstStep() {
        for (const Burst& burst : std::vector(bursts)) {
            const Clip& clip = burst.clip;
            if (clip.nameContains("awsm")) {
                clip.moveBy({0, -groupRise()});
            } else if (clip.nameContains("many")) {
                clip.moveBy({0, -swarmRise()});
            } else if (clip.nameContains("big")) {
                clip.moveBy({0, -giantRise()});
            } else if (burst.balloon) {
                clip.moveBy({-walk->entrySpeed(), 0});
            }
            if (!clip.atLastFrame()) continue;
            if (burst.balloon) walk->freepool.push_back(burst.balloon);
            if (clip == _mainMc["confetti"] && character().currentFrame() != flying) {
                character().gotoAndStop(walking);
            }
            clip.gotoAndStop(1);
            clip.hide();
            std::erase_if(bursts, [&](const Burst& b) { return b.clip == clip; });
        }
        if (bursts.empty()) burstloop.stop();
    }

    // Faster, flying, for three seconds from the last balloon of speed popped.
    void speedUpWalk() {
        walk->setPace(speedUp);
        tmr1.stop();
        tmr1.start();
        if (character().currentFrame() != flying) playEffect("laugh/hohoho new");
        character().gotoAndStop(flying);
    }

    void stoppower1() {
        tmr1.stop();
        ispoweron = false;
        walk->setPace(1);
        character().gotoAndStop(walking);
    }

    // Four balloons rise from below the foot of the screen, across it.
    void executepower2(const std::string& name) {
        const auto group = std::ranges::find(groupStarters, name);
        if (group == std::end(groupStarters)) return;
        ispoweron = true;
        risingGroup = &powerballoons[group - std::begin(groupStarters)];
        const double count = static_cast<double>(risingGroup->size());
        const double spread = groupSpread / Walk::referenceHeight * _height;
        for (std::size_t index = 0; const Clip& balloon : *risingGroup) {
            const double x = _width - static_cast<double>(++index) * _width / (count + 1);
            const double below = std::floor(random() * spread) + 1;
            balloon.setPosition({x, _height + balloon.height() / 2 + below});
            raiseUnderTop(balloon);
            balloon.show();
            scope.on(balloon, Pointer::press, [this, balloon] { balloon_exit(balloon); });
        }
        power2loop.start();
    }

    void power2Step() {
        for (const Clip& balloon : *risingGroup) balloon.moveBy({0, -groupRise()});
        const Clip& first = risingGroup->front();
        if (first.y() + first.height() / 2 < 0) stoppower2();
    }

    void stoppower2() {
        if (risingGroup) {
            for (const Clip& balloon : *risingGroup) {
                scope.off(balloon, Pointer::press);
                balloon.hide();
            }
        }
        power2loop.stop();
        ispoweron = false;
        awsm_burst_count = 0;
    }

    // A giant balloon rises up the middle.
    void executepower3(const std::string& name) {
        const auto giant = std::ranges::find_if(
            giantStarters, [&](const char* starter) { return has(name, starter); });
        if (giant == std::end(giantStarters)) return;
        risingGiant = _mainMc["big" + std::to_string(giant - std::begin(giantStarters) + 1)];
        placing(risingGiant, _width / 2, _height + risingGiant.height() / 2);
        risingGiant.show();
        risingGiant.bringToFront();
        scope.on(risingGiant, Pointer::press, [this, clip = risingGiant] { balloon_exit(clip); });
        power3loop.start();
        ispoweron = true;
    }

    void power3Step() {
        risingGiant.moveBy({0, -giantRise()});
        if (risingGiant.y() + risingGiant.height() / 2 < 0) stoppower3();
    }

    void stoppower3() {
        if (risingGiant) {
            scope.off(risingGiant, Pointer::press);
            risingGiant.hide();
        }
        power3loop.stop();
        ispoweron = false;
    }

    // Fifteen balloons rise together, and Santa jumps for joy.
    void executepower4() {
        const Clip many = swarm();
        placing(many, _width / 2, _height + many.height() / 2);
        many.show();
        if (character().currentFrame() != flying) character().gotoAndStop(jumping);
        for (int number = 1; number <= swarmSize; ++number) {
            const Clip balloon = many["many" + std::to_string(number)];
            scope.on(balloon, Pointer::press, [this, balloon] { balloon_exit(balloon); });
            balloon.show();
        }
        power4loop.start();
        ispoweron = true;
    }

    void power4Step() {
        const Clip many = swarm();
        many.moveBy({0, -swarmRise()});
        if (many.y() + many.height() / 2 < 0) stoppower4();
    }

    // He lands in step: the walk goes on from where the jump had got to.
    void stoppower4() {
        const Clip many = swarm();
        for (int number = 1; number <= swarmSize; ++number) {
            scope.off(many["many" + std::to_string(number)], Pointer::press);
        }
        if (character().currentFrame() == jumping) {
            const int frame = jumpingPart().currentFrame();
            character().gotoAndStop(walking);
            character()["a1"].gotoAndPlay(frame);
        }
        many.hide();
        power4loop.stop();
        ispoweron = false;
        many_burst_count = 0;
    }

    void reward() {
        playEffect("emotions/Cheerkids2");
        const Clip confetti = _mainMc["confetti"];
        confetti.show();
        confetti.gotoAndPlay(1);
        startBurst(confetti, {});
        if (character().currentFrame() != flying) character().gotoAndStop(jumping);
    }

    void restWalker() const override {
        character().gotoAndStop(walking);
        character()["a1"].gotoAndStop(1);
    }

    Clip swarm() const { return _mainMc["many"]; }
    Clip jumpingPart() const { return character()["a3"]; }
    double groupRise() const { return groupSpeed / Walk::referenceWidth * _width; }
    double giantRise() const { return giantSpeed / Walk::referenceHeight * _height; }
    double swarmRise() const { return swarmSpeed / Walk::referenceHeight * _height; }

    // The balloons that start each group, and the names within those that start each giant.
    static constexpr const char* groupStarters[] = {"balloon16spl2", "balloon17spl2",
                                                    "balloon18spl2"};
    static constexpr const char* giantStarters[] = {"balloon21", "balloon22", "balloon23"};

    bool ispoweron = false;  // a group, a giant or a swarm is rising
    int gettingbored = 0;    // draws in a row onto an empty screen
    int lastJumpFrame = 0;
    std::array<std::vector<Clip>, groupCount> powerballoons;
    const std::vector<Clip>* risingGroup = nullptr;
    Clip risingGiant;
    double awsm_balloons_count = 0;  // of a group
    double awsm_burst_count = 0;     // group balloons popped since a group last ended
    int many_burst_count = 0;        // swarm balloons popped since a swarm last ended
    std::vector<Burst> bursts;
    Timer tmr1{scope, speedTime, Timer::oneShot, [this] { stoppower1(); }};
    Poller burstloop{scope, [this] { burstStep(); }};
    Poller power2loop{scope, [this] { power2Step(); }};
    Poller power3loop{scope, [this] { power3Step(); }};
    Poller power4loop{scope, [this] { power4Step(); }};
};

VOMBU_GAME(PreK_SantaBalloonAdventures)

}  // namespace vombu::PreK
