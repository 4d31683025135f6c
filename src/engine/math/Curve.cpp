/*
 * Evaluates a curve by finding the two keys around a time and easing between them.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) return previous.value;
    // Here `previous.time <= time < next->time`, so the two edges differ even when keys share a
    // time.
    return Lerp(previous.value, next->value, glm::smoothstep(previous.time, next->time, time));
}

}  // namespace engine
