/*
 * Ties listeners, timers, tweens, drags, sounds and pending loads to a scope, so that they end
 * with it. Most methods follow one path: adopt makes a registration owned by the scope, the method
 * fills it in, and a roster of the engine or of a clip's node takes it. Registration::end leads
 * back through forget, which keeps the engine's runningCount in step with adopt. Scopes form a
 * tree, down which clear and cancel run; a cleared scope can be used again, a cancelled one
 * cannot.
 */
#include "runtime/Scope.hpp"

#include "runtime/Errors.hpp"
#include "runtime/detail/Engine.hpp"
#include "runtime/world/Files.hpp"

namespace vombu {

using namespace detail;

namespace {

// 4 MiB, or 4,194,304 bytes: the limit that loadText passes to each read.
constexpr std::size_t maxTextBytes = 4 << 20;

// Keeps one listener for each key and scope; those of other scopes stay. Old ones must be ended
// before the new one gets its key and joins the roster, or it would match the test and end itself.
template <class Key>
void replaceListener(Roster<Listener<Key>>& roster, const std::shared_ptr<Listener<Key>>& listener,
                     Key key, Action&& action) {
    roster.endIf([&](const auto& old) { return old.owner == listener->owner && old.key == key; });
    listener->key = std::move(key);
    listener->run = std::move(action);
    roster.add(listener);
}

}  // namespace

void Registration::end() {
    if (!owner) return;
    // The owner is cleared first, which makes a second call do nothing. forget drops the scope's
    // reference while cutShort still needs the object, so the caller must keep it alive.
    std::exchange(owner, nullptr)->forget(*this);
    cutShort();
}

bool Task::running() const {
    // A task holds a weak reference, so it neither prolongs a registration nor dangles once that
    // is gone.
    const auto held = registration.lock();
    return held && held->live();
}

void Task::cancel() const {
    if (const auto held = registration.lock()) held->end();
}

Scope::Scope(Stage& stage) : stage(stage) {}

// A scope opened inside a cancelled one starts out cancelled.
Scope::Scope(Scope& outer) : stage(outer.stage), outer(&outer), isCancelled(outer.isCancelled) {
    outer.inner.push_back(this);
}

Scope::~Scope() {
    cancel();
    // Inner scopes may outlive this one. Cutting the link keeps their destructors from reaching
    // into a scope that no longer exists.
    for (Scope* scope : inner) scope->outer = nullptr;
    if (outer) std::erase(outer->inner, this);
}

void Scope::clear() {
    for (Scope* scope : inner) scope->clear();
    // The list is taken out first because end() calls forget, which erases from `registrations`
    // and would upset a loop over it. The taken list also keeps each registration alive until its
    // end() has returned.
    for (const auto& registration : std::exchange(registrations, {})) registration->end();
}

void Scope::cancel() {
    // Set before anything is ended, so that whatever is registered in the course of it is born
    // ended.
    isCancelled = true;
    for (Scope* scope : inner) scope->cancel();
    clear();
}

// In a cancelled scope the registration is born ended, which spares every caller a check.
template <class Kind>
std::shared_ptr<Kind> Scope::adopt() {
    auto registration = std::make_shared<Kind>();
    // Without an owner it is neither listed nor counted, yet callers can fill it in as usual.
    if (isCancelled) return registration;
    registration->owner = this;
    registrations.push_back(registration);
    ++stage.engine->runningCount;
    return registration;
}

void Scope::forget(const Registration& registration) {
    std::erase_if(registrations, [&](const auto& held) { return held.get() == &registration; });
    // Lowered even if nothing was erased above, as happens during clear, where the list has
    // already been emptied.
    --stage.engine->runningCount;
}

void Scope::listen(const Clip& clip, Pointer event,
                   std::function<void(const PointerEvent&)> listener, bool finishesDispatch) {
    // A scope has one listener for a clip and event, so a new one replaces the old.
    off(clip, event);
    const auto added = adopt<PointerListener>();
    added->event = event;
    added->run = std::move(listener);
    added->finishesDispatch = finishesDispatch;
    clip.node().listeners.add(added);
}

void Scope::on(const Clip& clip, Pointer event, Action listener) {
    listen(
        clip, event, [run = std::move(listener)](const PointerEvent&) { run(); }, false);
}

void Scope::on(const Clip& clip, Pointer event, std::function<void(const PointerEvent&)> listener) {
    listen(clip, event, std::move(listener), false);
}

void Scope::onEvenIfJustCancelled(const Clip& clip, Pointer event, Action listener) {
    listen(
        clip, event, [run = std::move(listener)](const PointerEvent&) { run(); }, true);
}

void Scope::off(const Clip& clip, Pointer event) {
    // Only this scope's listeners match; another scope's listener for the same event stays.
    clip.node().listeners.endIf(
        [&](const auto& listener) { return listener.owner == this && listener.event == event; });
}

void Scope::on(std::string_view stageEvent, Action listener) {
    replaceListener(stage.engine->eventListeners, adopt<Listener<std::string>>(),
                    std::string(stageEvent), std::move(listener));
}

void Scope::on(Notice notice, Action listener) {
    replaceListener(stage.engine->noticeListeners, adopt<Listener<Notice>>(), notice,
                    std::move(listener));
}

void Scope::onEvenIfJustCancelled(Notice notice, Action listener) {
    const auto added = adopt<Listener<Notice>>();
    added->finishesDispatch = true;
    replaceListener(stage.engine->noticeListeners, added, notice, std::move(listener));
}

void Scope::onError(Action recover) {
    // Nothing is replaced here: each call adds a further handler.
    const auto handler = adopt<Handler<>>();
    handler->run = std::move(recover);
    stage.engine->errors.handlers.add(handler);
}

void Scope::watchFrame(const Clip& clip, int frame, Action action, bool once) {
    if (isCancelled) return;
    // Unlike the pointer listeners, a frame of a clip has one callback across all scopes, so this
    // may end one that another scope set.
    offFrame(clip, frame);
    const auto callback = adopt<FrameCallback>();
    callback->clip = clip;
    callback->frame = frame;
    callback->once = once;
    callback->run = std::move(action);
    clip.node().frameCallbacks.add(callback);
}

void Scope::atFrame(const Clip& clip, int frame, Action once) {
    watchFrame(clip, frame, std::move(once), true);
}

void Scope::atLastFrame(const Clip& clip, Action once) {
    atFrame(clip, clip.totalFrames(), std::move(once));
}

void Scope::eachTimeAtFrame(const Clip& clip, int frame, Action action) {
    watchFrame(clip, frame, std::move(action), false);
}

void Scope::offFrame(const Clip& clip, int frame) {
    // The test below does not look at the owner, so without this check a cancelled scope could end
    // the callbacks of live ones.
    if (isCancelled) return;
    clip.node().frameCallbacks.endIf([frame](const auto& old) { return old.frame == frame; });
}

Task Scope::schedule(Millis delay, std::optional<Millis> period, Action action) {
    const auto alarm = adopt<Alarm>();
    alarm->due = stage.now() + delay;
    alarm->period = period;
    alarm->run = std::move(action);
    stage.engine->alarms.add(alarm);
    return Task(alarm);
}

Task Scope::after(Millis delay, Action action) {
    return schedule(delay, std::nullopt, std::move(action));
}

Task Scope::every(Millis period, Action action) {
    // The first run comes after one full period, not at once.
    return schedule(period, period, std::move(action));
}

Task Scope::everyFrame(Action action) {
    const auto handler = adopt<Handler<>>();
    handler->run = std::move(action);
    stage.engine->frameHandlers.add(handler);
    return Task(handler);
}

Task Scope::when(std::function<bool()> condition, Action action) {
    const auto watch = adopt<Handler<>>();
    // The handler captures itself as a Task, which is a weak reference; a shared pointer would
    // form a cycle and keep it alive for good.
    watch->run = [self = Task(watch), condition = std::move(condition),
                  action = std::move(action)] {
        if (!condition()) return;
        // Cancelled before the action, so that it is not run again even if it throws.
        self.cancel();
        action();
    };
    stage.engine->frameHandlers.add(watch);
    return Task(watch);
}

Tween Scope::startTween(const Clip& clip, Millis duration, bool countsTicks) {
    // Checked before adopting, so an empty handle throws even in a cancelled scope.
    if (!clip) throw ClipError("an empty clip handle was tweened");
    auto motion = adopt<Motion>();
    motion->clip = clip;
    motion->start = stage.now();
    motion->duration = duration;
    // This is the one difference between tweenByFrames and tween.
    if (countsTicks) motion->ticks = 0;
    stage.engine->motions.add(motion);
    return Tween(std::move(motion));
}

Tween Scope::tween(const Clip& clip, Millis duration) {
    return startTween(clip, duration, false);
}

void Scope::killTweensOf(const Clip& clip) {
    // Ends the clip's tweens whichever scope started them.
    stage.engine->motions.endIf([&](const Motion& motion) { return motion.clip == clip; });
}

Tween Scope::tweenByFrames(const Clip& clip, Frames duration) {
    return startTween(clip, duration, true);
}

void Scope::startDrag(const Clip& clip) {
    if (isCancelled) return;
    // Measured in the parent's space: a clip at (50, 20) grabbed at (60, 25) gets the offset (-10,
    // -5), which keeps the grabbed spot under the pointer.
    const Point offset = clip.position() - clip.parent().globalToLocal(stage.pointer());
    stopDrag();
    const auto drag = adopt<Drag>();
    drag->clip = clip;
    drag->offset = offset;
    stage.engine->pointer.drags.add(drag);
}

void Scope::stopDrag() {
    // Ends the drags of other scopes too, so startDrag leaves no more than its own.
    if (!isCancelled) stage.engine->pointer.drags.forEach([](Drag& drag) { drag.end(); });
}

Channel Scope::startSound(const File& sound, bool loops) {
    // Returns an empty channel before the sound system is asked for anything.
    if (isCancelled) return {};
    auto playback = adopt<Playback>();
    playback->repeat = loops ? Repeat::forever : Repeat::once;
    stage.engine->sounds.start(playback, sound, stage.now());
    return Channel(std::move(playback));
}

Channel Scope::play(const File& sound) {
    return startSound(sound, false);
}

Channel Scope::loop(const File& sound) {
    return startSound(sound, true);
}

Task Scope::onNextTick(Action finishLoad) {
    const auto load = adopt<Handler<>>();
    load->run = std::move(finishLoad);
    stage.engine->loads.add(load);
    return Task(load);
}

// `loaded` is called outside the try, so a LoadError from it is not taken for a failed read.
// Without a `failed` callback the read's error is thrown on out of the handler. Result must be
// default-constructible.
template <class Result>
Task Scope::load(std::function<Result()> read, std::function<void(Result)> loaded, Failed failed) {
    return onNextTick(
        [read = std::move(read), loaded = std::move(loaded), failed = std::move(failed)] {
            Result result;
            try {
                result = read();
            } catch (const LoadError& error) {
                if (!failed) throw;
                return failed(error.what());
            }
            loaded(std::move(result));
        });
}

Task Scope::loadClip(const File& file, std::function<void(Clip)> loaded, Failed failed) {
    // The captured `this` relies on the destructor, which ends a pending load along with its
    // scope.
    return load<Clip>([this, file] { return stage.loadClip(file); }, std::move(loaded),
                      std::move(failed));
}

Task Scope::loadText(const File& file, std::function<void(std::string)> loaded, Failed failed) {
    return load<std::string>([this, file] { return stage.world().files.read(file, maxTextBytes); },
                             std::move(loaded), std::move(failed));
}

Task Scope::loadSound(const File& file, Action loaded) {
    return onNextTick([this, file, loaded = std::move(loaded)] {
        // If the sound does not load, the callback is simply not called.
        if (stage.engine->sounds.load(file)) loaded();
    });
}

void Timer::start() {
    // Starting a running timer does not restart its delay. The action is copied, not moved, so
    // that the timer can be started again later.
    if (running()) return;
    task = kind == repeating ? scope.every(delay, action) : scope.after(delay, action);
}

void Poller::start() {
    // A second start while running adds no second handler.
    if (!running()) task = scope.everyFrame(action);
}

}  // namespace vombu
