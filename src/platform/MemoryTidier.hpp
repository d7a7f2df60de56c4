#pragma once

#include <cstddef>

namespace vombu::platform {

// Every scene frees tens of megabytes of bitmaps. Fresh memory can take longer to get than a
// picture takes to decode, so the next scene takes that over. Giving the rest back to the system
// can hold up a frame, so it waits until the picture stands still or there is much to give.
// Make this before any thread is started.
class MemoryTidier {
public:
    MemoryTidier();

    // Costs nothing while the picture stays as it is.
    void afterFrame(bool drawn);

private:
    int framesUntidy = 0;
    int framesStill = 0;
    std::size_t mostInUse = 0;  // bytes, since memory was last given back
};

}  // namespace vombu::platform
