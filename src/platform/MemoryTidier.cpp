#include "platform/MemoryTidier.hpp"

#include "runtime/Time.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vombu::platform {

MemoryTidier::MemoryTidier() {
#ifdef __GLIBC__
    // By default each decoding thread has a heap of its own, and ever larger blocks come from it.
    constexpr int largestFromHeap = 512 << 10;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestFromHeap);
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
