#include "PreK/CountingWalkGame.hpp"
#include "PreK/CountingWalks.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 17;

// Of an egg's timeline.
constexpr int restFrame = 36, crackFrame = 39, goneFrame = 52;

// Of the screen's height.
constexpr double eggHeight = 0.3, eggSpread = 0.02;
constexpr double walkerHeight = 0.5;
constexpr double manyHeight = 1, powerHeight = 0.4;
constexpr double riseTop = 1 + 1.0 / 5;  // above the top, where a group's rise ends

constexpr auto riseTime = 6s;

bool isGroupEgg(const Clip& egg) {
    return egg.nameContains("many") || egg.nameContains("power");
}

}  // namespace

// A monster walks through a spring wood, and the eggs that come along are tapped and counted.
// Three special eggs each let loose a flock of eggs that rises across the screen.
class PreK_CountTheEggs final : public CountingWalkGame {
public:
    explicit PreK_CountTheEggs(Stage& stage)
        : CountingWalkGame(stage, {.walk = walks::springWood,
                                   .growthDelay = 300ms,
                                   .numberAcross = 1.0 / 4,
                                   .endsWithTheCheer = false}) {}

private:
    void begin() override {
        rewindAndHide(_mainMc["confettiFinal"]);
        loop_bg(bgLoop);
        say("tap the eggs");
        const Clip walker = character();
        walker.setPosition(walkerPlace());
        scalingheight(walker, walkerHeight);
        _mainMc["many1"].hide();
        setUpWalk([this](const Clip& egg) {
            egg.gotoAndStop(restFrame);
            walk->freepool.push_back(egg);
        });
        walk->freepool = _mainMc.childrenContaining("bubble");
        for (const Clip& egg : allEggs()) {
            scope.eachTimeAtFrame(egg, goneFrame, [egg] { egg.hide(); });
        }
        loop = scope.everyFrame([this] { step(); });
        walker.setTakesPointer(false);
    }

    std::vector<Clip> allEggs() const {
        std::vector<Clip> eggs = _mainMc.childrenContaining("bubble");
        for (const char* group : {"many1", "many2", "power1"}) {
            for (const Clip& egg : _mainMc[group].children()) {
                if (isGroupEgg(egg)) eggs.push_back(egg);
            }
        }
        return eggs;
    }

    void step() {
        walk->moveTiles();
        walk->wrap();
        if (walk->countDown()) balloon_entry();
        walk->moveItems();
        walk->moveNumbers();
        walk->recycle();
    }

    // While a flock rises, no special egg comes. With none that may come, none does.
    void balloon_entry() {
        std::vector<Clip> eligible = walk->freepool;
        if (risingGroups > 0) {
            std::erase_if(eligible, [](const Clip& egg) { return egg.nameContains("spl"); });
        }
        if (eligible.empty()) return;
        const Clip egg = anyOf(eligible);
        walk->take(egg);
        egg.setY(walk->nextRow());
        const double spread = -eggSpread / 3 + random() * eggSpread;
        scalingheight(egg, eggHeight + spread);
        walk->startAtRightEdge(egg);
        scope.on(egg, Pointer::click, [this, egg] { balloon_exit(egg); });
        egg.show();
        egg.gotoAndStop(restFrame);
    }

    void balloon_exit(const Clip& egg) {
        const Point at = egg.position();
        if (!isGroupEgg(egg)) {
            walk->release(egg);
            walk->freepool.push_back(egg);
            count(at, egg.width());
        }
        if (egg.nameContains("spl1")) {
            executePower(_mainMc[egg.nameContains("spl11") ? "many1" : "many2"], "many");
        } else if (egg.nameContains("spl2")) {
            executePower(_mainMc["power1"], "power");
        }
        scope.off(egg, Pointer::click);
        egg.gotoAndPlay(crackFrame);
        playEffect("other sounds/Crack1");
    }

    // A flock rises from the foot of the screen and away over the top; its eggs crack when tapped,
    // but count nothing. Each flock's rise ends for that flock alone.
    void executePower(const Clip& group, std::string_view eggs) {
        ++risingGroups;
        const bool many = eggs == "many";
        scalingheight(group, many ? manyHeight : powerHeight);
        group.show();
        placing(group, many ? (_width - group.width()) / 3 : _width / 2, _height);
        group.bringToFront();
        for (const Clip& egg : group.childrenContaining(eggs)) {
            egg.gotoAndStop(restFrame);
            scope.on(egg, Pointer::click, [this, egg] { balloon_exit(egg); });
        }
        scope.tween(group, riseTime).position({0, -riseTop * _height}).then([this, group] {
            --risingGroups;
            group.hide();
        });
    }

    int risingGroups = 0;  // a flock is on its way while this is above 0
};

VOMBU_GAME(PreK_CountTheEggs)

}  // namespace vombu::PreK
