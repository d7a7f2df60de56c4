/*
 * Lays out the home button, plays a game's clips and sounds through one scope, and brings the game
 * to its end. Control enters at `setHome`, which hands over to the game's own `begin`. Once
 * `removeAllStuff` has cancelled the scope, `finish` no longer announces anything.
 */
#include "common/Game.hpp"

namespace vombu {
namespace {

// Of the screen's height.
constexpr double homeHeight = 0.12;
constexpr double homeMargin = 0.01;

}  // namespace

Game::Game(Stage& stage, File musicFile, Measure measure)
    : Screen(stage, measure),
      Chance(stage.random()),
      _stage(stage),
      scope(stage),
      musicFile(std::move(musicFile)) {}

void Game::setHome(const Clip& root, const Clip& homeButton) {
    _mainMc = root;
    _homeBtn = homeButton;
    scalingheight(_homeBtn, homeHeight);
    // Both margins are shares of the height, so the gaps at the left and the top are equal: 6.4
    // pixels each on a screen 640 high.
    placing(_homeBtn, homeMargin * _height, homeMargin * _height);
    _homeBtn.show();
    begin();
}

// The clips go with the game itself, which the shell keeps until no method of it can be running.
void Game::removeAllStuff() {
    _stage.stopAllSounds();
    scope.cancel();
}

// After `removeAllStuff` this does nothing, so a game that has been left does not report an end as
// well.
void Game::finish() {
    if (!scope.cancelled()) _stage.dispatch(individualContentOver);
}

void Game::cheerAndFinish() {
    _homeBtn.hide();
    playEffect("emotions/Cheerkids1");
    playOnce(_mainMc["confity"], _mainMc["confity.cheer"], [this] { finish(); });
}

void Game::playOnce(const Clip& clip, Action then) {
    playOnce(clip, clip, std::move(then));
}

void Game::playOnce(const Clip& holder, const Clip& animation, Action then) {
    holder.show();
    animation.gotoAndPlay(1);
    // The clip is rewound and hidden before `then` runs, so `then` may play the same clip again or
    // end the game.
    scope.atLastFrame(animation, [holder, animation, then = std::move(then)] {
        animation.gotoAndStop(1);
        holder.hide();
        if (then) then();
    });
}

void Game::playAndRewind(const Clip& effect) {
    effect.gotoAndPlay(1);
    scope.atLastFrame(effect, [effect] { effect.gotoAndStop(1); });
}

void Game::loop_bg(int number) {
    scope.loadSound(loopSound(musicFile, number), [this, number] { loopAtOnce(number); });
}

void Game::loopAtOnce(int number) {
    scope.loop(loopSound(musicFile, number));
}

void Game::loadSounds(std::initializer_list<File> sounds) {
    for (const File& sound : sounds) scope.loadSound(sound, [] {});
}

void Game::burstAndCheer() {
    playEffect("other sounds/BalloonBurst2");
    playEffect("emotions/Cheerkids1");
}

Channel Game::playOwn(std::string_view name) {
    return scope.play(ownFile(name));
}

Channel Game::sayNumber(int number) {
    return scope.play(commonWord(std::to_string(number)));
}

Channel Game::praise(std::string_view word) {
    return scope.play(commonWord(word));
}

}  // namespace vombu
