#include "platform/MemoryTidier.hpp"

#include <algorithm>

#include "runtime/Time.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vombu::platform {

#ifdef __GLIBC__

MemoryTidier::MemoryTidier() {
    // One heap for all threads and all sizes, which shrinks only when it is told to.
    constexpr int largestFromHeap = 32 << 20;  // the most that the library allows
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestFromHeap);
    mallopt(M_TRIM_THRESHOLD, -1);
}

void MemoryTidier::afterFrame(bool drawn) {
    constexpr Frames interval = 1s;
    constexpr std::size_t much = 2 << 20;
    if (!drawn && framesUntidy == 0) return;
    framesStill = drawn ? 0 : framesStill + 1;
    if (++framesUntidy % interval.count() != 0) return;

    const std::size_t inUse = mallinfo2().uordblks;
    mostInUse = std::max(mostInUse, inUse);
    if (framesStill < interval.count() && mostInUse - inUse < much) return;
    malloc_trim(0);
    mostInUse = inUse;
    framesUntidy = 0;
}

#else

MemoryTidier::MemoryTidier() = default;
void MemoryTidier::afterFrame(bool) {}

#endif

}  // namespace vombu::platform
