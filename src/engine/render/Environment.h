#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The sky, the light that comes from all round, and the fog. The defaults are a clear day.
struct Atmosphere {
    Color skyTop = Color::Hex(0x2E8CFF);
    Color skyHorizon = Color::Hex(0xBFE3FF);
    Color skyBottom = Color::Hex(0x8CC4FF);
    /// The strength of the glow round the sun; 0 indoors.
    float sunGlow = 1;
    /// How strongly patches of light and shade drift over what the sun lights nearby, 0 to 1, and about how many
    /// metres one measures: wide and faint under clouds, small and strong under leaves or waves.
    float dapple = 0.3f;
    float dappleSize = 7;

    /// What falls on faces that look up, and on those that look down.
    Color ambientSky = Color::Hex(0xAAAFD2);
    Color ambientGround = Color::Hex(0x94889E);
    float ambientIntensity = 1;

    bool fog = true;
    /// The sky fades to this towards the horizon as the fog thickens.
    Color fogColor = Color::Hex(0xBFE3FF);
    /// At d metres, exp(-(fogDensity * d)^2) of a surface's colour is left.
    float fogDensity = 0.007f;
};

/// A scene's atmosphere, which ends with the scene. The scene's builder adds one to any object and sets its fields;
/// gameplay finds it with `Current`: `tween::Field(Environment::Current(), &Atmosphere::fogDensity, 0.05f, 2)`.
class Environment final : public Component, public Atmosphere {
public:
    explicit Environment(const Atmosphere& atmosphere = {}) : Atmosphere(atmosphere) {}

    /// The one enabled last; a default one is added to a scene that has none. Not for use while a scene is being
    /// built, when the previous scene's still stands.
    static Environment& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
