/*
 * Shapes the progress of a tween: `Evaluate` picks one of the ease-in curves and derives the out
 * and in-out forms by mirroring it.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Parabolic arcs, each half as long as the next; the last rises to 1 and ends there.
float InBounce(float t) {
    constexpr float kArcEnds[] = {0, 0.25f, 0.75f, 1.75f, 3.75f};
    // The scale makes t = 1 land on the top of the last arc: x = 2.75 gives (2.75 - 1.75) * (3.75
    // - 2.75) = 1.
    const float x = t * 2.75f;
    const float* end = std::upper_bound(std::begin(kArcEnds), std::end(kArcEnds) - 1, x);
    return (x - end[-1]) * (*end - x);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are answered here because a curve may miss them: `InElastic` is about -0.0005 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    constexpr float (*kFamilies[])(float) = {InSine, InQuad, InCubic, InBack, InElastic, InBounce};
    // `InOutCubic` is 9, so its index is 8: family 8 / 3 = 2, `InCubic`, and form 8 % 3 = 2,
    // in-out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
