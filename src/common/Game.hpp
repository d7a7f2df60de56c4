#pragma once

#include "common/Chance.hpp"
#include "common/GameDocClass.hpp"
#include "common/Screen.hpp"
#include "common/Sounds.hpp"
#include "runtime/Scope.hpp"

namespace vombu {

// What every game is built on. A game writes `begin`, starts whatever it starts through `scope`,
// and ends with `finish`; leaving it is then taken care of.
class Game : public GameDocClass, protected Screen, protected Chance {
public:
    void setHome(const Clip& root, const Clip& homeButton) final;
    void removeAllStuff() final;

protected:
    Game(Stage& stage, File musicFile, Measure measure = Measure::full);

    // The clip has come, and the home button is in its usual place.
    virtual void begin() = 0;
    // The game's last act: it is torn down by the time this returns.
    void finish();
    // One usual ending: Home goes, children cheer while `confity.cheer` plays, and then `finish`.
    void cheerAndFinish();

    // Shows the clip and plays it from its start; at its end rewinds it, hides it and goes on.
    void playOnce(const Clip& clip, Action then = {});
    // The same for a still clip whose child is the animation.
    void playOnce(const Clip& holder, const Clip& animation, Action then = {});
    // For an effect that is never hidden, because its first frame is blank.
    void playAndRewind(const Clip& effect);

    // Loads "Bg" + number + ".mp3" and plays it until the game is left.
    void loop_bg(int number);
    // The same, without waiting a frame for the load.
    void loopAtOnce(int number);
    // From the app's library of effects: "emotions/UhohLady1".
    Channel playEffect(std::string_view name) { return scope.play(effectFile(name)); }
    // Ahead of time, so that no file is read in the middle of play.
    void loadSounds(std::initializer_list<File> sounds);
    // The sound of confetti.
    void burstAndCheer();
    // From `musicFile`, as are the words of `say`.
    Channel playOwn(std::string_view name);
    File ownFile(std::string_view name) const { return ownSound(musicFile, name); }
    Channel say(std::string_view words) { return scope.play(spokenFile(musicFile, words)); }
    Channel sayNumber(int number);
    Channel praise(std::string_view word);
    Channel praise(PraiseList words) { return praise(anyOf(words)); }

    Stage& _stage;
    Scope scope;
    const File musicFile;  // `freeSounds` or `downloadSounds`
    Clip _mainMc;          // the root of the game's clip
    Clip _homeBtn;
};

}  // namespace vombu

// Ends the file of a game, inside namespace vombu::PreK, and lets the registry make it.
#define VOMBU_GAME(Class)                                     \
    std::unique_ptr<GameDocClass> make##Class(Stage& stage) { \
        return std::make_unique<Class>(stage);                \
    }
