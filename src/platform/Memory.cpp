#include "platform/Memory.hpp"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vombu::platform {

void returnLargeBlocksPromptly() {
#ifdef __GLIBC__
    // Left alone, this threshold rises to the largest block freed so far. Bitmaps then come from
    // the heaps of the decoding threads, which grow with every scene and never shrink.
    constexpr int largeBlock = 64 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

}  // namespace vombu::platform
