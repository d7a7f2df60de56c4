#pragma once

#include <functional>

#include "runtime/Channel.hpp"
#include "runtime/Clip.hpp"
#include "runtime/File.hpp"
#include "runtime/Stage.hpp"
#include "runtime/Tween.hpp"

namespace vombu {

namespace detail {
struct Registration;
}

using Action = std::function<void()>;

// One thing that a scope has set going. Dropping the handle does not end it.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<detail::Registration> started) : registration(std::move(started)) {}

    bool running() const;
    void cancel() const;

private:
    std::weak_ptr<detail::Registration> registration;
};

// Owns listeners, timers, tweens, frame callbacks, drags, loads and sounds, so that none of them
// outlives its owner. Ending them is safe from inside any of their callbacks.
class Scope {
public:
    explicit Scope(Stage& stage);
    // An inner scope, which is cleared and cancelled with the outer one: a round within a game.
    explicit Scope(Scope& outer);
    ~Scope();
    Scope& operator=(const Scope&) = delete;

    // Ends everything; the scope can then be used again.
    void clear();
    // Ends everything for good: whatever is asked of the scope afterwards does not happen.
    void cancel();
    bool cancelled() const { return isCancelled; }

    // A scope has one listener for each event of a clip; a second takes the place of the first.

    void on(const Clip& clip, Pointer event, Action listener);
    void on(const Clip& clip, Pointer event, std::function<void(const PointerEvent&)> listener);
    // Still runs when an earlier listener of the very same event has cancelled the scope.
    void onEvenIfJustCancelled(const Clip& clip, Pointer event, Action listener);
    void off(const Clip& clip, Pointer event);

    // Likewise one listener for each stage event and each notice of the device.

    void on(std::string_view stageEvent, Action listener);
    void on(Notice notice, Action listener);
    void onEvenIfJustCancelled(Notice notice, Action listener);
    // Runs after any callback on the stage has thrown.
    void onError(Action recover);

    // A clip has one callback for each frame. It runs when the playhead has entered that frame.

    void atFrame(const Clip& clip, int frame, Action once);
    void atLastFrame(const Clip& clip, Action once);
    void eachTimeAtFrame(const Clip& clip, int frame, Action action);
    void offFrame(const Clip& clip, int frame);
    void offLastFrame(const Clip& clip) { offFrame(clip, clip.totalFrames()); }

    // Time. Timer and Poller wrap these for things that are started and stopped repeatedly.

    Task after(Millis delay, Action action);
    Task every(Millis period, Action action);
    Task everyFrame(Action action);
    // Looks on every frame, and acts once.
    Task when(std::function<bool()> condition, Action action);

    Tween tween(const Clip& clip, Millis duration);
    // Counts ticks, however late they come.
    Tween tweenByFrames(const Clip& clip, Frames duration);
    void killTweensOf(const Clip& clip);

    // The clip follows the pointer at its present offset. There is one drag at a time.
    void startDrag(const Clip& clip);
    void stopDrag();

    Channel play(const File& sound);
    // Again and again, without a gap.
    Channel loop(const File& sound);

    // Loads finish on the next tick. Without `failed`, a failure is an error like any other.

    using Failed = std::function<void(const std::string& reason)>;
    Task loadClip(const File& file, std::function<void(Clip)> loaded, Failed failed = {});
    Task loadText(const File& file, std::function<void(std::string)> loaded, Failed failed = {});
    // `loaded` never runs for a sound that cannot be loaded.
    Task loadSound(const File& file, Action loaded);

private:
    friend struct detail::Registration;

    template <class Kind>
    std::shared_ptr<Kind> adopt();
    void forget(const detail::Registration& registration);
    void listen(const Clip& clip, Pointer event, std::function<void(const PointerEvent&)> listener,
                bool finishesDispatch);
    void watchFrame(const Clip& clip, int frame, Action action, bool once);
    Task schedule(Millis delay, std::optional<Millis> period, Action action);
    Tween startTween(const Clip& clip, Millis duration, bool countsTicks);
    Channel startSound(const File& sound, bool loops);
    Task onNextTick(Action finishLoad);
    template <class Result>
    Task load(std::function<Result()> read, std::function<void(Result)> loaded, Failed failed);

    Stage& stage;
    Scope* outer = nullptr;
    std::vector<Scope*> inner;
    std::vector<std::shared_ptr<detail::Registration>> registrations;
    bool isCancelled = false;
};

// Starting a timer that is running does not restart it.
class Timer {
public:
    enum Kind { oneShot, repeating };

    Timer(Scope& scope, Millis delay, Kind kind, Action action)
        : scope(scope), delay(delay), kind(kind), action(std::move(action)) {}

    void start();
    void stop() { task.cancel(); }
    bool running() const { return task.running(); }

private:
    Scope& scope;
    Millis delay;
    Kind kind;
    Action action;
    Task task;
};

// An every-frame handler. Starting it twice leaves one.
class Poller {
public:
    Poller(Scope& scope, Action action) : scope(scope), action(std::move(action)) {}

    void start();
    void stop() { task.cancel(); }
    bool running() const { return task.running(); }

private:
    Scope& scope;
    Action action;
    Task task;
};

}  // namespace vombu
