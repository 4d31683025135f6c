/*
 * Converts hue, saturation and value to RGB, using one formula for all three channels.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sixthsAhead) {
        // For pure red, hue 0, the red channel has k = 5 and min(5, -1) clamps to 0, leaving it at
        // `value`.
        const float k = Repeat(sixthsAhead + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace engine
