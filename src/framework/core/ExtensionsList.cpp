#include "framework/core/ExtensionsList.h"

#include <limits>

namespace Ostrel {

int detail::SecureIndex(int bound) {
    // Draws beyond the last whole multiple of `bound` would favour the low indices.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() / bound * bound;
    uint64_t draw = Random::SecureSeed();
    while (draw >= limit) draw = Random::SecureSeed();
    return static_cast<int>(draw % bound);
}

}  // namespace Ostrel
