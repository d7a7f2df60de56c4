#include <algorithm>
#include <cmath>

#include "common/Game.hpp"

namespace vombu::PreK {
namespace {

// Of the screen's height.
constexpr double archerHeight = 0.4, archerY = 0.7;
constexpr double boardHeight = 0.12, boardY = 0.1;
constexpr double bubbleHeight = 0.2, rowStep = 0.25;

constexpr double archerX = 0.7;     // of its own width
constexpr double flightRoom = 1.2;  // of the screen's width and height

constexpr int highestAsked = 10;
constexpr double wrongSpread = 2;  // a wrong number lies this near the asked one
constexpr int pointsPerAnswer = 10, winningScore = 50;

constexpr double fullPull = 50;
constexpr double pullPerPixel = 0.002;  // for each pixel of the screen's height
constexpr double steepestAim = -0.9;    // radians
constexpr double stepsPerFrame = 0.8;

constexpr int bowFramesPerPull = 2;
constexpr int releaseFrame = 96;  // of the bow

double dist(Point one, Point other) {
    return std::hypot(one.x - other.x, one.y - other.y);
}

// A parabola from the bow, in the archer's own units. Gravity is 1.
struct Shot {
    double pull = 0;  // the speed, in units for each step
    double aim = 0;   // radians; upwards is negative

    Point after(double steps) const {
        return Point{std::cos(aim), std::sin(aim)} * (pull * steps) + Point{0, steps * steps / 2};
    }
    double headingAfter(double steps) const {
        return std::atan2(pull * std::sin(aim) + steps, pull * std::cos(aim));
    }
};

}  // namespace

// Three bubbles carry numbers and one is asked for. The child shoots it, either by tapping it or
// by pulling the archer's bow back; the first bubble that the arrow touches is her answer.
class PreK_ShootTheNumbers final : public Game {
public:
    explicit PreK_ShootTheNumbers(Stage& stage) : Game(stage, freeSounds) {}

private:
    enum class Result { miss, wrong, right };

    void begin() override {
        layOut();
        loop_bg(20);
        _dotArray = player.childrenContaining("dot");
        hideDots();
        _optArray = _mainMc.childrenContaining("opt");
        for (const Clip& bubble : _optArray) scalingheight(bubble, bubbleHeight);
        setQuestion();
    }

    void layOut() {
        fillScreen(_mainMc["bg"], 1);
        player = _mainMc["player"];
        scalingheight(player, archerHeight);
        placing(player, archerX * player.width(), archerY * _height);
        scalingheight(_mainMc["disp"], boardHeight);
        placing(_mainMc["disp"], _width / 2, boardY * _height);
        layOutOverlay(_mainMc["transitioneffects"]);
        layOutOverlay(_mainMc["confity"]);
    }

    // The question

    void setQuestion() {
        for (int row = 1; const Clip& bubble : _optArray) {
            placing(bubble, _width - bubble.width(), rowStep * _height * row++);
        }
        player.gotoAndStop(1);
        player["arrow"].hide();
        drawNumbers();
        _mainMc["disp.txt"].setText("Tap On The Number " + std::to_string(ans));
        offerBubbles();
        say("tap on the number").then([this] { tapnumber_fn(); });
    }

    void tapnumber_fn() { sayNumber(ans); }

    void drawNumbers() {
        ans = shuffledRange(1, highestAsked).front();
        opt_random = {ans};
        while (opt_random.size() < _optArray.size()) {
            const double offset = wrongSpread * (2 * random() - 1);
            const int near = ans + static_cast<int>(std::floor(offset + 0.5));
            if (near >= 1 && !ChkIsNumPresent(near, opt_random)) opt_random.push_back(near);
        }
        ShuffleArray(opt_random);
    }

    void offerBubbles() {
        for (std::size_t index = 0; const Clip& bubble : _optArray) {
            bubble.gotoAndStop(1);
            bubble["abc.bub.txt"].setText(std::to_string(opt_random[index++]));
            phase.on(bubble, Pointer::press, [this, bubble] { fn_check(bubble); });
        }
        phase.on(player, Pointer::press,
                 [this](const PointerEvent& press) { fn_down(press.position); });
    }

    // Aiming

    void fn_check(const Clip& bubble) {
        raiseBow();
        shot = {fullPull, aimFor(bubble)};
        loose();
        phase.atLastFrame(player["bow"], [this] { player.gotoAndStop("waitng"); });
    }

    // The art sizes the archer so that these reach their bubbles. Only on a screen squarer than 4:3
    // or wider than 20:9 does the steepest or the flattest shot need more lift.
    double aimFor(const Clip& bubble) const {
        const double shape = _width / _height;
        if (bubble.name() == "opt1") return shape < 1.3 ? -0.8 : -0.65;
        if (bubble.name() == "opt3") return -0.42;
        if (shape > 2.25) return -0.3;
        return shape > 1.5 ? -0.21 : -0.12;
    }

    void fn_down(Point pressed) {
        raiseBow();
        shot = {};
        poseBow(shot);
        phase.on(_stage.root(), Pointer::move,
                 [this, pressed](const PointerEvent& move) { fn_move(pressed, move.position); });
        phase.on(_stage.root(), Pointer::release, [this] { fn_up(); });
    }

    void fn_move(Point pressed, Point pointer) {
        const Point way = pressed - pointer;
        shot = {.pull = std::min(dist(pressed, pointer) * pullPerPixel * _height, fullPull),
                .aim = std::clamp(std::atan2(way.y, way.x), steepestAim, 0.0)};
        poseBow(shot);
        for (int step = 0; const Clip& dot : _dotArray) {
            dot.setPosition(_bowPos + shot.after(step++));
            dot.show();
        }
    }

    void fn_up() {
        player.gotoAndStop("waitng");
        hideDots();
        loose();
    }

    void raiseBow() {
        phase.clear();
        player.gotoAndStop("shooting");
        player["tapHand"].hide();
        player["arrow"].hide();
        _bowPos = player["bow"].position();
    }

    void poseBow(const Shot& pose) const {
        for (const Clip& part : {player["bow"], player["hands"]}) {
            part.gotoAndStop(static_cast<int>(std::lround(bowFramesPerPull * pose.pull)));
            part.setRotation(toDegrees(pose.aim));
        }
    }

    void hideDots() const {
        for (const Clip& dot : _dotArray) dot.hide();
    }

    // The flight

    void loose() {
        poseBow({fullPull, shot.aim});
        player["bow"].gotoAndPlay(releaseFrame);
        player["arrow"].gotoAndPlay(1);
        player["arrow"].show();
        _counter = 0;
        result = Result::miss;
        phase.clear();
        phase.everyFrame([this] { onEnter(); });
    }

    void onEnter() {
        const Clip arrow = player["arrow"];
        arrow.setRotation(toDegrees(shot.headingAfter(_counter)));
        _counter += stepsPerFrame;
        arrow.setPosition(_bowPos + shot.after(_counter));
        if (result == Result::miss) burstWhatIsTouched(arrow["head"]);
        if (!flightIsOver(arrow.stagePosition())) return;
        arrow.hide();
        phase.clear();
        result == Result::right ? rightAns() : wrongAns();
    }

    bool flightIsOver(Point arrow) const {
        return arrow.x >= flightRoom * _width || arrow.y >= flightRoom * _height ||
               _counter >= static_cast<double>(_dotArray.size());
    }

    void burstWhatIsTouched(const Clip& head) {
        for (std::size_t index = 0; index < _optArray.size(); ++index) {
            if (!_optArray[index].overlaps(head)) continue;
            _optArray[index].play();
            playEffect("other sounds/BubblePop1");
            result = opt_random[index] == ans ? Result::right : Result::wrong;
            if (result == Result::right) sayNumber(ans).then([this] { congratulate(); });
        }
    }

    void congratulate() {
        playEffect("Sfx/SfxWindChime1");
        praise(shortVictoryArray);
    }

    // The archer's reaction

    void rightAns() {
        player.gotoAndStop("right");
        _score += pointsPerAnswer;
        phase.everyFrame([this] { check_right_anim(); });
    }

    void check_right_anim() {
        for (const Clip& bubble : _optArray) {
            if (!bubble.atLastFrame()) continue;
            bubble.gotoAndStop(1);
            placing(bubble, -_width, -_width);
        }
        if (!player["rightAnswer"].atLastFrame()) return;
        endReaction();
        _score == winningScore ? cheerAndFinish() : cover();
    }

    void wrongAns() {
        player.gotoAndStop("wrong");
        playEffect("emotions/UhohLady1");
        phase.everyFrame([this] { check_wrong_anim(); });
    }

    void check_wrong_anim() {
        for (const Clip& bubble : _optArray) {
            if (bubble.atLastFrame()) bubble.gotoAndStop(bubble.totalFrames() - 1);
        }
        if (!player["wrongAnswer"].atLastFrame()) return;
        endReaction();
        offerBubbles();
    }

    void endReaction() {
        phase.clear();
        player.gotoAndStop("idle");
    }

    // Between questions

    void cover() {
        const Clip transition = _mainMc["transitioneffects"];
        playEffect("other sounds/BubblesBoiling2");
        playOnce(transition, transition["effects"], [this] { fn_final(); });
    }

    void fn_final() {
        const Clip transition = _mainMc["transitioneffects"];
        playEffect("whistle/Whistle18");
        transition.gotoAndStop(2);
        setQuestion();
        playOnce(transition, transition["effects"], [transition] { transition.gotoAndStop(1); });
    }

    Scope phase{scope};           // what the present question, drag, flight or reaction listens to
    Clip player;                  // the archer
    std::vector<Clip> _optArray;  // the bubbles, from the top down
    std::vector<Clip> _dotArray;  // they show the path, one for each step of the longest flight
    int ans = 0;                  // the asked number
    std::vector<int> opt_random;  // the number in each bubble
    Shot shot;
    Point _bowPos;
    double _counter = 0;  // the steps that the arrow has flown
    Result result = Result::miss;
    int _score = 0;
};

VOMBU_GAME(PreK_ShootTheNumbers)

}  // namespace vombu::PreK
