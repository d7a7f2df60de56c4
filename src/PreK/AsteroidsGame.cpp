/*
 * Runs the rounds of a game in which asteroids cross a scrolling backdrop and are shot down. The
 * derived class sets the question, answers each due spawn and decides what a tap does, using spawn
 * and shoot to act. The backdrop, taps and shrinking belong to the whole game's scope, while the
 * spawn timer and the flight belong to the round's, which is cleared at the last hit. The
 * celebration then leads, one animation after another, to the next round or the finish.
 */
#include "PreK/AsteroidsGame.hpp"

#include <algorithm>

namespace vombu::PreK {
namespace {

constexpr int asteroidCount = 10;
constexpr int lookCount = 8;

// Of the screen's height; the steps are per frame.
constexpr double rocketHeight = 0.17;
constexpr double blastHeight = 0.15;
constexpr double boardHeight = 0.15;
constexpr double boardMargin = 0.01;
constexpr double beamHeight = 0.01;
constexpr double stripStep = 0.009;
constexpr double asteroidStep = 0.015;

// Of the screen's width.
constexpr double rocketX = 0.25;
constexpr double parkingX = 1.5;

constexpr auto shrinkTime = 1500ms;

double DistanceTwoPoints(Point one, Point other) {
    return std::hypot(other.x - one.x, other.y - one.y);
}

// A full width past the edge, so the clip is out of sight whether its origin is at its left,
// middle or right.
bool hasPassed(const Clip& clip) {
    return clip.x() <= -clip.width();
}

}  // namespace

void AsteroidsGame::begin() {
    loopAtOnce(1);
    strips = {_mainMc["bg1"], _mainMc["bg2"], _mainMc["bg3"]};
    for (int number = 1; number <= asteroidCount; ++number) {
        obj_arr.push_back(_mainMc["star" + std::to_string(number)]);
    }
    // Needs the strips and asteroids collected above, since it sizes them all.
    scalingObject();
    scope.everyFrame([this] { onBgFrame(); });
    playGame();
}

void AsteroidsGame::scalingObject() {
    for (int index = 0; const Clip& strip : strips) {
        fillScreen(strip);
        strip.moveBy({index++ * strip.width(), 0});
    }
    scalingheight(_mainMc["rocket"], rocketHeight);
    placing(_mainMc["rocket"], rocketX * _width, _height / 2);
    scalingheight(_mainMc["question"], boardHeight);
    placing(_mainMc["question"], _width / 2, boardMargin * _height);
    scalingheight(_mainMc["blast"], blastHeight);
    for (const Clip& asteroid : obj_arr) sizeAsteroid(asteroid);
    scalingheight(_mainMc["light"], beamHeight);
    for (const char* name : {"victoryAnimation", "confity", "wrong", "victoryPopup"}) {
        layOutOverlay(_mainMc[name]);
    }
}

// The place in obj_arr decides the size: indices 0 to 4 get the first height, 5 to 9 the last.
void AsteroidsGame::sizeAsteroid(const Clip& asteroid) const {
    const bool early = std::ranges::find(obj_arr, asteroid) < obj_arr.begin() + asteroidCount / 2;
    asteroid.setScale(1);  // the end of a round leaves it with no size to scale from
    scalingheight(asteroid, early ? rules.firstFiveHeight : rules.lastFiveHeight);
}

void AsteroidsGame::onBgFrame() const {
    for (const Clip& strip : strips) strip.moveBy({-stripStep * _height, 0});
    // Starting from the last strip lets the first one queue behind it. All have already moved, so
    // a wrapped strip joins on without a gap.
    for (Clip before = strips.back(); const Clip& strip : strips) {
        if (hasPassed(strip)) strip.setX(before.x() + strip.width());
        before = strip;
    }
}

void AsteroidsGame::playGame() {
    hits = 0;
    // The question is set before the first spawn is asked for, so onStnTimer can rely on it. That
    // spawn is due at once, and the timer brings the later ones.
    getQuestion();
    onStnTimer();
    round.every(rules.spawnPeriod, [this] { onStnTimer(); });
    round.everyFrame([this] { onStnEnterFrame(); });
}

void AsteroidsGame::showQuestion(std::string text) const {
    _mainMc["question.que.q_text"].setText(std::move(text));
}

Clip AsteroidsGame::spawn(std::span<const Clip> candidates, double laneY) {
    std::vector<Clip> free(candidates.begin(), candidates.end());
    // Only asteroids not in flight may be sent, or one would jump back in mid-screen.
    for (const Clip& flying : onScreen_arr) std::erase(free, flying);
    if (free.empty()) return {};

    Clip asteroid = anyOf(free);
    asteroid["num"].gotoAndStop(randomRange(1, lookCount));
    sizeAsteroid(asteroid);
    placing(asteroid, rules.startX * _width, laneY);
    asteroid.show();
    onScreen_arr.push_back(asteroid);
    scope.on(asteroid, Pointer::click, [this, asteroid] { onClick(asteroid); });
    return asteroid;
}

void AsteroidsGame::onStnEnterFrame() {
    for (const Clip& asteroid : onScreen_arr) asteroid.moveBy({-asteroidStep * _height, 0});
    // Dropping an asteroid from the list is what makes it free to be sent again.
    std::erase_if(onScreen_arr, hasPassed);
}

void AsteroidsGame::shoot(const Clip& asteroid) {
    playEffect("Sfx/Sfx8");
    // The beam and the burst read the asteroid's position and look, so they come before it is
    // hidden and released.
    fireBeam(asteroid.position());
    burst(asteroid);
    acknowledgeHit(++hits);
    _mainMc["rocket.pilot"].gotoAndPlay("cheer");
    asteroid.hide();
    std::erase(onScreen_arr, asteroid);
    // A further hit before the next round would take the count past the goal, so the equality ends
    // a round only once.
    if (hits == rules.hitsPerRound) endRound();
}

void AsteroidsGame::fireBeam(Point target) {
    const Clip light = _mainMc["light"];
    const Point from = _mainMc["rocket"].position();
    // At least 1, because a zero length would give the beam no width and make the division below
    // fail.
    const double length = std::max(DistanceTwoPoints(from, target), 1.0);
    light.setPosition(from);
    light.setRotation(toDegrees(std::atan2(target.y - from.y, target.x - from.x)));
    // A beam 200 wide with a target 500 away is scaled by 2.5. If its vertical scale is 0.5, each
    // bead gets 0.5 / 2.5 = 0.2, which the stretch brings back to 0.5.
    light.setScale(length / light.localBox().width, light.scaleY());
    // Its sparkles and bubbles are spread along it, but not stretched with it.
    for (const Clip& bead : light["lig"].childrenContaining("bead")) {
        bead["shape"].setScale(light.scaleY() / light.scaleX(), 1);
    }
    playOnce(light, light["lig"]);
}

void AsteroidsGame::burst(const Clip& asteroid) {
    const Clip blast = _mainMc["blast"];
    blast.setPosition(asteroid.position());
    playOnce(blast);
    blast["num"].gotoAndStop(asteroid["num"].currentFrame());
}

// The celebration outlasts the shrinking, so the next round finds every asteroid parked.
void AsteroidsGame::endRound() {
    round.clear();
    for (const Clip& asteroid : obj_arr) {
        scope.tween(asteroid, shrinkTime).scale(0).then([this, asteroid] { park(asteroid); });
    }
    playOnce(_mainMc["victoryAnimation"], [this] { celebrate(); });
}

// Runs once an asteroid has shrunk to nothing. It leaves the scale at zero, which sizeAsteroid
// puts right at the next spawn.
void AsteroidsGame::park(const Clip& asteroid) {
    asteroid.setX(parkingX * _width);
    asteroid.hide();
    std::erase(onScreen_arr, asteroid);
}

void AsteroidsGame::celebrate() {
    if (Counter == rules.rounds) _homeBtn.hide();
    praise(rules.praiseWord);
    burstAndCheer();
    _mainMc["rocket.pilot"].gotoAndPlay("cheer");
    playOnce(_mainMc["confity"], [this] { restart(); });
}

void AsteroidsGame::restart() {
    // Counter still holds the round just played: with three rounds, it goes to 2 and 3 after the
    // first two, and the third ends the game.
    if (Counter == rules.rounds) return finish();
    ++Counter;
    playGame();
}

}  // namespace vombu::PreK
