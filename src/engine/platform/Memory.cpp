#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kLarge = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLarge);
    // Setting the first stops the second from adapting; at its default the heap would shrink and grow in every frame.
    mallopt(M_TRIM_THRESHOLD, 4 * kLarge);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
