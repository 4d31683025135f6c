#include "engine/render/Lighting.h"

#include "engine/render/Stage.h"

namespace engine {
namespace {

/// About where a following camera has its subject.
constexpr float kFocusDistance = 8;
/// The lamps kept fade over this many metres as the first one left out comes level with them, so that none pops.
constexpr float kLampHandover = 4;
/// How far towards the sun a thing may be and still throw its shadow into view.
constexpr float kCasterReach = 20;
/// The shadows of a sun no brighter than this are too pale to be worth their cost.
constexpr float kFaintSun = 0.15f;
/// The sun's view moves in whole texels, about this many metres at a time, so that the shadows of still things can be
/// kept while the camera moves within a step.
constexpr float kSunViewStep = 1;

void KeepNearest(std::vector<Lighting::Lamp>& lamps, Vec3 focus) {
    if (lamps.size() <= Lighting::kMaxLamps) return;
    const auto gap = [focus](const Lighting::Lamp& lamp) { return Distance(lamp.position, focus) - lamp.range; };
    std::ranges::stable_sort(lamps, {}, gap);
    const float cutoff = gap(lamps[Lighting::kMaxLamps]);
    lamps.resize(Lighting::kMaxLamps);
    for (Lighting::Lamp& lamp : lamps) lamp.color = lamp.color * Clamp01((cutoff - gap(lamp)) / kLampHandover);
}

}  // namespace

Lighting Lighting::OfScene(const View& view) {
    Lighting lighting;
    if (const Ref<Environment> environment = Stage<Environment>::Latest())
        lighting.atmosphere = static_cast<const Atmosphere&>(*environment);
    for (const Light* light : Stage<Light>::Members()) {
        const Vec3 position = light->transform.Position();
        if (light->type == LightType::Sun) {
            lighting.sunRotation = light->transform.Rotation();
            lighting.sunColor = light->color;
            lighting.sunIntensity = light->intensity;
            lighting.sunShadows = light->castShadows && light->intensity > kFaintSun;
        } else if (light->range > 0 && light->intensity > 0 && view.Sees({position, Vec3(light->range)})) {
            lighting.lamps.push_back({position, light->range, light->color * light->intensity});
        }
    }
    KeepNearest(lighting.lamps, view.position + view.rotation * kForward * kFocusDistance);
    return lighting;
}

View Lighting::SunView(const View& camera, float distance, int mapSize) const {
    constexpr float kRadiusShare = 0.56f;
    const float radius = distance * kRadiusShare;
    const float texel = 2 * radius / static_cast<float>(mapSize);
    const float step = texel * std::max(1.0f, std::round(kSunViewStep / texel));
    const Vec3 center = camera.position + camera.rotation * kForward * (distance - radius);
    const Vec3 snapped = sunRotation * (glm::round(Inverse(sunRotation) * center / step) * step);
    return {snapped, sunRotation, View::Orthographic(Vec2(radius), -radius - kCasterReach, radius)};
}

}  // namespace engine
