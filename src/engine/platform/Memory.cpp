#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
