#pragma once

#include <cstdint>

namespace engine {

/// After `Linear`, each family comes as in, out, in-out.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Maps 0 to 0 and 1 to 1; the back and elastic families overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
