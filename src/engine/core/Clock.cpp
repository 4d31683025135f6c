/*
 * Reads the standard library's clocks as fractional seconds: the steady one for intervals, the
 * system one for calendar time.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

double SystemClock::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SystemClock::Unix() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
