/*
 * Builds the outdoor setting of a course under a given parent: one object that holds both the
 * atmosphere and the sun, and a sheet of water whose visible skin and deadly depths are separate
 * objects.
 */
#include "content/course/Outdoors.h"

#include "Scripts/Logic/Platform/PlatformKill.h"
#include "content/course/pieces/Devices.h"

namespace content {

Light& AddSky(SceneObject& parent, float pitch, float yaw, const Atmosphere& atmosphere) {
    SceneObject& sky = parent.AddChild("Sky", kZero, Euler(pitch, yaw, 0));
    sky.Add<Environment>(atmosphere);
    return sky.Add<Light>();
}

SceneObject& AddOpenWater(SceneObject& parent, Vec3 centre, Vec2 size, Color color, float wading) {
    constexpr float kDepth = 8, kSkin = 0.1f;
    SceneObject& water = parent.AddChild("Water", centre);
    ModelBuilder surface;
    // The skin hangs half its thickness below the origin, so that its upper face lies level with
    // `centre`.
    surface.Box(kDown * kSkin / 2.0f, {size.x, kSkin, size.y}, kWhite, 0);
    const auto material = Material::Make({.color = color, .shader = Shader::Water});
    water.Add<MeshRenderer>(surface.Build(), material).castShadows = false;
    water.Add<Game::PlatformWater>();
    SceneObject& depths = AddTrigger(water, kDown * (kDepth + wading), {size.x, kDepth, size.y}).object;
    depths.Add<TouchCue>("Sounds/Splash");
    return depths;
}

}  // namespace content
