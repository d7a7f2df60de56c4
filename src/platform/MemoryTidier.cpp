#include "platform/MemoryTidier.hpp"

#include "runtime/Time.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vombu::platform {

MemoryTidier::MemoryTidier() {
#ifdef __GLIBC__
    // One heap for all threads and all sizes, which shrinks only when it is told to.
    constexpr int largestFromHeap = 32 << 20;  // the most that the library allows
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestFromHeap);
    mallopt(M_TRIM_THRESHOLD, -1);
#endif
}

void MemoryTidier::afterFrame(bool drawn) {
    constexpr Frames interval = 1s;
    if (!drawn && framesUntidy == 0) return;
    if (++framesUntidy < interval.count()) return;
    framesUntidy = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace vombu::platform
