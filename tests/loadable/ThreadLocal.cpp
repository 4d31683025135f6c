// A library that tests load while they run. Its storage for each thread then comes from the heap, on the thread's
// first use of it.

#include <cstdlib>

namespace {

thread_local void* held;

}  // namespace

/// Where the calling thread's storage of this library is.
extern "C" [[gnu::visibility("default")]] const void* ThreadLocalAddress() {
    return &held;
}

/// Allocates a block whose only pointer is in the calling thread's storage of this library.
extern "C" [[gnu::visibility("default")]] void HoldABlock(size_t size) {
    held = std::malloc(size);
}
