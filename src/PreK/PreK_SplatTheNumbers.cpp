#include "PreK/SplatGame.hpp"
#include "common/Clips.hpp"

namespace vombu::PreK {
namespace {

constexpr Colour markColours[] = {{0xFFEE00}, {0x006BFF}, {0xFF0062}, {0x00FF00}, {0x7215FF},
                                  {0xFF4600}, {0x41E4FF}, {0xFF0000}, {0xFF00D2}, {0x00FF41}};

// Of the screen's height.
constexpr double handHeight = 0.2;
constexpr double backMargin = 0.02;
constexpr double slowStep = 0.015;  // each frame, after a number has fallen out unsplatted
constexpr double waitingHeight = 1.0 / 3;

constexpr auto relaunchDelay = 3500ms;

// A jelly starts up to 1/N of its width either side of its lane's middle, by this N.
constexpr double reach = 2.5;

}  // namespace

// The numbers 1 to 10 drop one at a time, in order. The first waits under a hand until it is
// splatted; each splat brings the next at once, and a number left alone comes again.
class PreK_SplatTheNumbers final : public SplatGame {
public:
    explicit PreK_SplatTheNumbers(Stage& stage)
        : SplatGame(stage, {.prompt = "splat the numbers",
                            .jellyHeight = 0.23,
                            .markColours = markColours,
                            .splatsToWin = 10,
                            .fadeStep = 0.01,
                            .fadesAsTheFirstMarkRests = true,
                            .reportDelay = 3000ms}) {}

private:
    void begin() override {
        SplatGame::begin();
        const Clip back = _mainMc["back"];
        placing(back, _width - backMargin * _height, backMargin * _height);
        back.show();
        back.bringToFront();
    }

    void layOut() override {
        SplatGame::layOut();
        const Clip hand = _mainMc["tapHand"];
        scalingheight(hand, handHeight);
        hand.setTakesPointer(false);
        hand.hide();
    }

    // The same number again, if it is launched while it still falls, starts from the top anew.
    void setLanes() override {
        const int lane = drawLane();
        if (freePool.empty()) return;

        const Clip jelly = _mainMc["jelly" + std::to_string(count)];
        const double w = jelly.width(), centre = laneCentre(lane);
        launch(jelly, {randomBetween(centre - w / reach, centre + w / reach), -jelly.height() / 2});
        if (_firstBool) makeTappable(jelly);
        if (_tapBool) tmr.start();
    }

    void fall(const Clip& jelly) override {
        if (jelly.y() >= _height + jelly.height() / 2) {
            jelly.setY(-jelly.height());
            _speed = false;
            return fallOut(jelly);
        }
        if (!_firstBool) {
            jelly.moveBy({0, fallStep()});
            if (jelly.y() >= waitingHeight * _height) showHand(jelly);
        } else if (_tapBool) {
            jelly.moveBy({0, _speed ? fallStep() : slowStep * _height});
        }
    }

    // Nothing can be splatted before the hand shows; from then on every number in play can.
    void showHand(const Clip& jelly) {
        const Clip hand = _mainMc["tapHand"];
        hand.setPosition(jelly.position());
        hand.show();
        hand.bringToFront();
        _firstBool = true;
        for (const Clip& falling : usedPool) makeTappable(falling);
    }

    Channel sayName(int number) override { return sayNumber(number); }

    void afterSplat(Channel name) override {
        tmr.stop();
        ++count;
        _speed = true;
        _mainMc["tapHand"].hide();
        _tapBool = true;
        won() ? endAfter(name) : setLanes();
    }

    int count = 1;            // the number of the jelly that is to come next
    bool _firstBool = false;  // whether the hand has been shown
    bool _tapBool = false;    // whether the first jelly has been splatted
    bool _speed = false;      // whether a splat has come since the last fall-out
    Timer tmr{scope, relaunchDelay, Timer::oneShot, [this] { setLanes(); }};
};

VOMBU_GAME(PreK_SplatTheNumbers)

}  // namespace vombu::PreK
