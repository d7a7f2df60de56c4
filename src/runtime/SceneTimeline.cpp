/*
 * Keeps the defined scene frames and runs the entry action of the one moved to.
 */
#include "runtime/SceneTimeline.hpp"

#include <algorithm>

#include "runtime/Errors.hpp"

namespace vombu {

void SceneTimeline::define(std::string scene, int frame, std::function<void()> entryAction) {
    entries.push_back({std::move(scene), frame, std::move(entryAction)});
}

void SceneTimeline::moveTo(std::string_view scene, int frame) {
    const auto isTarget = [&](const Entry& at) { return at.scene == scene && at.frame == frame; };
    if (isTarget(current)) return;
    // If a frame is defined twice, the first definition is used.
    const auto target = std::ranges::find_if(entries, isTarget);
    if (target == entries.end()) {
        throw ClipError("no frame " + std::to_string(frame) + " in scene " + std::string(scene));
    }
    // Set before the action runs, so that the action sees the new place and a move to the same
    // frame from within it does nothing. A failed lookup throws earlier and leaves the place as it
    // was.
    current = {target->scene, frame};
    target->action();
}

}  // namespace vombu
