#include "PreK/CountingWalkGame.hpp"

namespace vombu::PreK {
namespace {

constexpr int highestNumber = 10;

// Of the screen's height.
constexpr double numberHeight = 0.14;
constexpr double confettiHeight = 1.5;

constexpr double numberGrowth = 1.7;
constexpr auto growthTime = 1500ms;
constexpr int confettiSizeFrame = 15;  // the frame by which the confetti is sized
constexpr int hiddenNumbersFrom = 8;   // at the end, the last three numbers go

constexpr Point walkerAt{220, 440};  // on the walk's reference screen

}  // namespace

void CountingWalkGame::setUpWalk(std::function<void(const Clip&)> rest) {
    walk.emplace(static_cast<const Screen&>(*this),
                 std::array{_mainMc["bg1"], _mainMc["bg2"], _mainMc["bg3"]}, rules.walk,
                 std::move(rest));
    for (int number = 1; number <= highestNumber; ++number) {
        const Clip clip = _mainMc["no" + std::to_string(number)];
        scalingheight(clip, numberHeight);
        walk->number1.push_back(clip);
    }
    // The sky behind the tiles drifts by itself, slower than they go.
    if (const Clip far = _mainMc.find("far")) fillScreen(far);
}

// The end is armed once, on the tap that gives out the last number.
void CountingWalkGame::count(Point at, double itemWidth) {
    if (walk->number1.empty()) return;
    const Clip number = walk->number1.front();
    walk->number1.erase(walk->number1.begin());
    walk->number2.push_back(number);
    number.setPosition({at.x + rules.numberAcross * itemWidth, at.y});
    if (rules.numbersGrow) {
        scope.tween(number, growthTime)
            .scale(numberGrowth * number.scaleX())
            .delay(rules.growthDelay)
            .ease(Ease::elasticOut);
    }
    Channel word = sayNumber(numCount++);
    if (walk->number1.empty()) word.thenEvenIfSilent([this] { appreciationFunction(); });
}

void CountingWalkGame::appreciationFunction() {
    Channel word = praise(appreciationWords);
    Channel cheer = playEffect("emotions/Cheerkids1");
    (rules.endsWithTheCheer ? cheer : word).thenEvenIfSilent([this] { gameComplete(); });

    const Clip confetti = _mainMc["confettiFinal"];
    confetti.gotoAndStop(confettiSizeFrame);
    scalingheight(confetti, confettiHeight);
    confetti.bringToFront();
    confetti.show();
    restWalker();
    for (const Clip& item : walk->freepool) putAway(item);
    for (const Clip& item : walk->usedpool) putAway(item);
    for (const Clip& item : otherItems()) putAway(item);
    for (int number = hiddenNumbersFrom; number <= highestNumber; ++number) {
        _mainMc["no" + std::to_string(number)].hide();
    }
    loop.cancel();
    if (const Clip far = _mainMc.find("far")) far.stop();
    raiseCharacter();
    placing(confetti, _width / 2, _height / 2);
    _homeBtn.hide();
    playAndRewind(confetti);
}

void CountingWalkGame::gameComplete() {
    raiseCharacter();
    finish();
}

Point CountingWalkGame::walkerPlace() const {
    return Walk::onScreen(*this, walkerAt);
}

// Third from the top, under the confetti and whatever else has been brought up.
void CountingWalkGame::raiseCharacter() const {
    const Clip walker = character();
    walker.bringToFront();
    walker.setDepth(walker.depth() - 2);
}

}  // namespace vombu::PreK
