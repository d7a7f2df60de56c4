#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vombu {

// The stage's own timeline: named scenes of a frame or a few. It never advances by itself.
class SceneTimeline {
public:
    void define(std::string scene, int frame, std::function<void()> entryAction);

    // Runs the frame's entry action at once, unless the timeline is there already.
    // Throws a ClipError for a frame that was never defined.
    void moveTo(std::string_view scene, int frame = 1);

    // Empty before the first move.
    const std::string& scene() const { return current.scene; }
    int frame() const { return current.frame; }

private:
    struct Entry {
        std::string scene;
        int frame = 0;
        std::function<void()> action;
    };

    std::vector<Entry> entries;
    Entry current;
};

}  // namespace vombu
