#pragma once

namespace vombu::platform {

// Every scene frees tens of megabytes of bitmaps, which the C library would hold on to for good.
// This has them go back to the system. Make it before any thread is started.
class MemoryTidier {
public:
    MemoryTidier();

    // Costs nothing while the picture stands still.
    void afterFrame(bool drawn);

private:
    int framesUntidy = 0;
};

}  // namespace vombu::platform
