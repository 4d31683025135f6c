#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace engine {

enum class LightType {
    /// Shines along its object's forward axis and casts the shadows. The one enabled last counts; a scene without
    /// any is lit by a warm default sun.
    Sun,
    /// Lights what is within its range, without shadows. The few nearest to what the camera looks at count.
    Point,
};

class Light final : public Component {
public:
    static constexpr Color kSunlight = Color::Hex(0xFFF0D2);

    explicit Light(LightType kind = LightType::Sun) : type(kind) {}

    LightType type;
    Color color = kSunlight;
    float intensity = 1;
    /// Where a point light has faded to nothing, in metres.
    float range = 10;
    bool castShadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
