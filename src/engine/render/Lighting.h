#pragma once

#include <optional>
#include <vector>

#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/View.h"

namespace engine {

/// How one picture is lit. The defaults are a clear day.
struct Lighting {
    static constexpr size_t kMaxLamps = 6;

    struct Lamp {
        Vec3 position;
        float range;
        Color color;
    };

    /// The running scene's, with the point lights that matter most to `view`.
    static Lighting OfScene(const View& view);

    /// The sun's view of the next `distance` metres in front of `camera`. It moves by whole texels of a map of
    /// `mapSize`, so that the shadows' edges stand still, and about a metre at a time, so that still things' shadows
    /// can be kept in between.
    [[nodiscard]] View SunView(const View& camera, float distance, int mapSize) const;

    Atmosphere atmosphere;
    Quat sunRotation = Euler(52, 48, 0);
    Color sunColor = Light::kSunlight;
    float sunIntensity = 1;
    bool sunShadows = true;
    std::vector<Lamp> lamps;
};

}  // namespace engine
