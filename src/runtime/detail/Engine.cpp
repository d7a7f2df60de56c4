/*
 * Runs each tick in a fixed order, from loads and alarms through sounds, timelines and handlers to
 * tweens. Callbacks go through `errors`, and what is due only once is ended before it is called,
 * so it already counts as over while its callback runs.
 */
#include "runtime/detail/Engine.hpp"

#include "runtime/Errors.hpp"
#include "runtime/world/Files.hpp"

namespace vombu::detail {

Engine::Engine(const World& world, Size size, std::uint64_t seed)
    : world(world),
      size(size),
      random(seed),
      errors(world.journal),
      tree(world.typesetter),
      root(tree.make(Group{})),
      pointer(root, size, errors),
      sounds(world, errors) {
    root.setName("stage");
}

void Engine::tick(Millis time) {
    now = time;
    ++frame;
    finishLoads();
    ringAlarms();
    sounds.update(now);
    tree.advance();
    // Comes after `advance`, so callbacks of frames just entered run in the same tick. Frames
    // entered later, by a handler or a tween's callback, wait for the next.
    runFrameCallbacks();
    frameHandlers.forEach([this](Handler<>& handler) { errors.call(handler.run); });
    moveTweens();
    retired.clear();
}

void Engine::finishLoads() {
    loads.forEach([this](Handler<>& load) {
        load.end();
        errors.call(load.run);
    });
}

void Engine::ringAlarms() {
    auto due = alarms.live();
    std::erase_if(due, [this](const auto& alarm) { return !hasCome(alarm->due, now); });
    std::ranges::stable_sort(due, {}, [](const auto& alarm) { return alarm->due; });
    for (const auto& alarm : due) {
        // An alarm that rang earlier in this loop may have cancelled this one.
        if (!alarm->live()) continue;
        // With a period of 100 and `due` at 1000, ringing at 1033 sets the next for 1100, which
        // keeps the beat. Ringing at 1250 finds 1100 already past and sets 1350.
        if (!alarm->period) {
            alarm->end();
        } else if (alarm->due += *alarm->period; hasCome(alarm->due, now)) {
            alarm->due = now + *alarm->period;  // beats missed in a stall are not made up for
        }
        errors.call(alarm->run);
    }
}

void Engine::runFrameCallbacks() {
    tree.takeEntered().forEach([this](FrameCallback& callback) {
        if (callback.once) callback.end();
        errors.call(callback.run);
    });
}

void Engine::moveTweens() {
    motions.forEach([this](Motion& motion) {
        if (motion.underWay || !hasCome(motion.start, now)) return;
        // Rivals end before `setOut` marks this one as under way. Of two that start on the same
        // tick, the later in the roster therefore wins.
        motions.endIf([&](const Motion& other) { return motion.competesWith(other); });
        motion.setOut();
    });
    // All move before any calls back, so that tweens of one length have ended together by then.
    std::vector<std::shared_ptr<Motion>> arrived;
    for (auto& motion : motions.live()) {
        if (motion->underWay && motion->step(now)) arrived.push_back(std::move(motion));
    }
    for (const auto& motion : arrived) {
        // The callback of another arrived tween may have killed this one, which then does not
        // report its end.
        if (!motion->live()) continue;
        motion->end();
        // Taking the callback out frees what it captured after the call, even if a Tween handle
        // still holds the motion.
        errors.call(std::exchange(motion->run, nullptr));
    }
}

std::shared_ptr<const ClipFile> Engine::readClipFile(const File& file) const {
    // Outside the `try`, so only decoding errors get the path put in front.
    const std::string bytes = world.files.read(file, ClipFile::maxBytes);
    try {
        return decodeClipFile(bytes);
    } catch (const LoadError& error) {
        throw LoadError(file.path + ": " + error.what());
    }
}

}  // namespace vombu::detail
