#include <deque>

#include "PreK/CountingWalkGame.hpp"
#include "PreK/CountingWalks.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr int bgLoop = 18;

// Of the walker's timeline.
constexpr int walkingFrame = 1, eatingFrame = 2;
// Of a fruit's: it rests on the first, and is eaten from the second until three before its end.
constexpr int restFrame = 1, firstBiteFrame = 2, framesAfterEaten = 3;

// Of the screen's height.
constexpr double fruitHeight = 0.35, walkerHeight = 0.3, mouthHeight = 0.08;

// The mouth is this share of the walker's size from its corner, less these screen pixels.
constexpr double mouthShare = 1 / 2.5;
constexpr Point mouthInset{40, 15};

constexpr auto flightTime = 1s;

}  // namespace

// A monster walks through an orchard, and each fruit that the child taps flies into its mouth and
// is counted. Fruit tapped in a hurry queue at the mouth and are eaten one after another.
class PreK_FruitCounting final : public CountingWalkGame {
public:
    explicit PreK_FruitCounting(Stage& stage)
        : CountingWalkGame(stage, {.walk = walks::orchard,
                                   .growthDelay = 200ms,
                                   .numberAcross = 0,
                                   .endsWithTheCheer = true}) {}

private:
    void begin() override {
        const Clip confetti = _mainMc["confettiFinal"];
        confetti.gotoAndStop(1);
        confetti.bringToFront();
        loop_bg(bgLoop);
        const Clip walker = character();
        walker.gotoAndStop(walkingFrame);
        scalingheight(walker, walkerHeight);
        walker.setPosition(walkerPlace());
        placeMouth();
        _mainMc["many1"].hide();
        setUpWalk([this](const Clip& fruit) {
            fruit.gotoAndStop(restFrame);
            walk->freepool.push_back(fruit);
        });
        walk->freepool = _mainMc.childrenContaining("bubble");
        for (const Clip& fruit : walk->freepool) scalingheight(fruit, fruitHeight);
        loop = scope.everyFrame([this] { step(); });
        walker.setTakesPointer(false);
    }

    // On the walker's face, by its size as set up.
    void placeMouth() const {
        const Clip walker = character();
        const Point at = walkerPlace();
        placing(mouth(), at.x + walker.width() * mouthShare - mouthInset.x,
                at.y + walker.height() * mouthShare - mouthInset.y);
        scalingheight(mouth(), mouthHeight);
    }

    void step() {
        walk->moveTiles();
        walk->wrap();
        if (walk->countDown()) balloon_entry();
        armFruits();
        walk->recycle();
        walk->moveItems();
        walk->moveNumbers();
        eatFirstInLine();
    }

    // A fruit whose name is part of that of one on the screen is drawn again, once for each such
    // one, and the last drawn comes. With none free, none comes.
    void balloon_entry() {
        if (walk->freepool.empty()) return;
        Clip fruit = anyOf(walk->freepool);
        for (const Clip& onScreen : walk->usedpool) {
            if (onScreen.nameContains(fruit.name())) fruit = anyOf(walk->freepool);
        }
        walk->take(fruit);
        fruit.setY(walk->nextRow());
        walk->startAtRightEdge(fruit);
        fruit.show();
        fruit.gotoAndStop(restFrame);
        arm(fruit);
    }

    // All but those on their way to the mouth, so that each is pressed once. A hidden one takes
    // no press anyway.
    void armFruits() {
        for (const Clip& fruit : walk->usedpool) arm(fruit);
        for (const Clip& fruit : walk->freepool) arm(fruit);
    }

    void arm(const Clip& fruit) {
        scope.on(fruit, Pointer::press, [this, fruit] { balloon_exit(fruit); });
    }

    void balloon_exit(const Clip& fruit) {
        const Point at = fruit.position();
        scope.off(fruit, Pointer::press);
        scope.tween(fruit, flightTime).position(mouth().position());
        eatpool.push_back(fruit);
        walk->release(fruit);
        std::erase(walk->freepool, fruit);
        count(at, fruit.width());
    }

    // The others wait at the mouth until the one before them is done.
    void eatFirstInLine() {
        if (eatpool.empty()) return;
        const Clip fruit = eatpool.front();
        if (fruit.overlaps(mouth())) {
            character().gotoAndStop(eatingFrame);
            fruit.play();
        }
        if (fruit.currentFrame() == firstBiteFrame) playEffect("eating/EatingSwallowing1");
        if (fruit.currentFrame() == fruit.totalFrames() - framesAfterEaten) {
            // It may be done before its flight is, and must not fly on once it comes again.
            scope.killTweensOf(fruit);
            fruit.hide();
            fruit.gotoAndStop(restFrame);
            walk->freepool.push_back(fruit);
            eatpool.pop_front();
            character().gotoAndStop(walkingFrame);
        }
    }

    std::vector<Clip> otherItems() const override { return {eatpool.begin(), eatpool.end()}; }

    void putAway(const Clip& fruit) const override {
        fruit.gotoAndStop(restFrame);
        fruit.hide();
    }

    Clip mouth() const { return _mainMc["oo"]; }

    std::deque<Clip> eatpool;  // on the way to the mouth or being eaten, in the order pressed
};

VOMBU_GAME(PreK_FruitCounting)

}  // namespace vombu::PreK
