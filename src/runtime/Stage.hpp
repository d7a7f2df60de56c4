#pragma once

#include <cstdint>

#include "runtime/Clip.hpp"
#include "runtime/Random.hpp"
#include "runtime/Time.hpp"
#include "runtime/World.hpp"

namespace vombu {

struct ClipFile;
class SceneTimeline;
namespace detail {
struct Engine;
}

enum class Notice { activate, deactivate, backKey, otherKey };
enum class TouchInput { gestures, touchPoints };

// The screen, the clock and everything that runs on them. Code listens to it through a Scope, and
// no Scope or Clip outlives it. One unit of the stage is one pixel.
class Stage {
public:
    Stage(const World& world, Size size, std::uint64_t seed);
    ~Stage();

    const World& world() const;
    Size size() const;
    // What is added here is shown, and every pointer event bubbles up to here.
    const Clip& root() const;
    SceneTimeline& scenes();
    Random& random();
    // The time of the current tick, or of the last one.
    Millis now() const;
    // How many ticks have begun.
    long frame() const;

    // Making clips. They are on the stage only once they are added to it.

    // Loading throws a LoadError; Scope::loadClip reports to a callback instead.
    Clip loadClip(const File& file);
    Clip instantiate(std::shared_ptr<const ClipFile> file);
    // From now on the named symbols of this file can be made by name.
    void loadLibrary(const File& file);
    Clip make(std::string_view symbolName);
    Clip makeEmpty();
    Clip makeRectangle(const Rect& area, Colour colour);
    // It takes the size of its text, growing rightwards and downwards. Its box also takes in
    // `leading` above and below the text.
    Clip makeTextField(const TextFormat& format, double leading = 0);

    // Calls the event's listeners before it returns.
    void dispatch(std::string_view event);
    // Keeps an object alive until the tick is over, since one of its methods may still be running.
    void retire(std::shared_ptr<void> object);

    // A sound that belongs to no scope.
    void playSound(const File& file);
    void stopAllSounds();
    // Cuts every sound off as if it could not be played, so that whoever waits for one goes on.
    void silenceAllSounds();

    void setTouchInput(TouchInput input);
    Point pointer() const;
    // The innermost clip that a press there would be aimed at.
    Clip targetAt(Point point) const;

    // What the platform calls. Input takes effect at once; the mouse is finger 0.

    void press(Point point, std::int64_t finger = 0);
    void move(Point point, std::int64_t finger = 0);
    void release(Point point, std::int64_t finger = 0);
    void leave();
    void notify(Notice notice);
    void tick(Millis now);
    // While this stays the same, so does the picture.
    std::uint64_t revision() const;
    // The files loaded since the last call, whose pictures are about to be needed.
    std::vector<std::shared_ptr<const ClipFile>> takeLoadedFiles();

    // Listeners, timers, tweens, loads and sounds of all scopes together.
    std::size_t runningCount() const;
    std::size_t soundCount() const;

private:
    friend class Scope;

    std::unique_ptr<detail::Engine> engine;
};

}  // namespace vombu
