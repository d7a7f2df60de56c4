#pragma once

namespace vombu::platform {

// Every scene frees tens of megabytes of bitmaps. Fresh memory can take longer to get than a
// picture takes to decode, so the next scene takes that over, and what it leaves goes back to the
// system a moment later. Make this before any thread is started.
class MemoryTidier {
public:
    MemoryTidier();

    // Costs nothing while the picture stands still.
    void afterFrame(bool drawn);

private:
    int framesUntidy = 0;
};

}  // namespace vombu::platform
