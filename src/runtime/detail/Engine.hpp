/*
 * Holds the state that the stage and its scopes work on together: the clock, the display tree,
 * input, sound and a roster for each kind of thing under way. Scopes register in the rosters,
 * while `tick` and `tell` go through them and call what is due.
 */
#pragma once

#include "runtime/SceneTimeline.hpp"
#include "runtime/Scope.hpp"
#include "runtime/detail/DisplayTree.hpp"
#include "runtime/detail/Motion.hpp"
#include "runtime/detail/PointerRouter.hpp"
#include "runtime/detail/SoundBoard.hpp"

namespace vombu::detail {

template <class Key>
struct Listener : Handler<> {
    Key key{};
    bool finishesDispatch = false;  // runs even if an earlier listener of the same event ends it
};

struct Alarm : Handler<> {
    Millis due{};
    // Empty for an alarm that rings once.
    std::optional<Millis> period;
};

// The inside of the stage, shared with its scopes.
struct Engine {
    Engine(const World& world, Size size, std::uint64_t seed);

    void tick(Millis time);
    std::shared_ptr<const ClipFile> readClipFile(const File& file) const;

    // `Wanted` may differ from `Key`, so a string_view can be compared with stored strings without
    // making a new one.
    template <class Key, class Wanted>
    void tell(const Roster<Listener<Key>>& listeners, const Wanted& key) {
        for (const auto& listener : listeners.live()) {
            const bool due = listener->live() || listener->finishesDispatch;
            if (due && listener->key == key) errors.call(listener->run);
        }
    }

    // A copy, but only of references, so what they refer to must outlive the engine.
    World world;
    Size size;
    Random random;
    Millis now{};
    long frame = 0;
    std::size_t runningCount = 0;

    // Members are built in this order and destroyed in reverse. `tree` makes `root`, and `pointer`
    // needs both `root` and `errors`, so moving one of them up or down can hand out something not
    // yet built.
    ErrorTrap errors;
    DisplayTree tree;
    Clip root;
    PointerRouter pointer;
    SoundBoard sounds;
    SceneTimeline scenes;
    std::shared_ptr<const ClipFile> library;
    std::vector<std::weak_ptr<const ClipFile>> loadedFiles;

    Roster<Listener<std::string>> eventListeners;
    Roster<Listener<Notice>> noticeListeners;
    Roster<Handler<>> loads;
    Roster<Alarm> alarms;
    Roster<Handler<>> frameHandlers;
    Roster<Motion> motions;

    std::unique_ptr<Scope> ownScope;
    std::vector<std::shared_ptr<void>> retired;

private:
    void finishLoads();
    void ringAlarms();
    void runFrameCallbacks();
    void moveTweens();
};

}  // namespace vombu::detail
