#include "engine/render/DropShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShapeAtlas.h"

namespace engine {
namespace {

/// The ray starts this far up, in case the feet have sunk into the ground.
constexpr float kProbeLift = 0.3f;
/// Clears the thin rings and markings that lie on floors.
constexpr float kHover = 0.05f;
constexpr float kFarthestSeen = 45;
/// By this height the spot has tightened into a landing marker; on the ground it is only a soft contact shade.
constexpr float kMarkerHeight = 1.2f;
constexpr float kMarkerScale = 0.75f;
constexpr float kShadeScale = 1.9f;

}  // namespace

void DropShadow::Submit(DrawList& list) const {
    const Vec3 feet = transform.Position();
    const Bounds column = Bounds::Between(feet - Vec3(radius, maxDistance, radius), feet + radius);
    if (!list.view.Sees(column) || list.view.DistanceTo(column) > kFarthestSeen) return;
    const auto hit = Physics::Raycast(feet + kUp * kProbeLift, kDown, maxDistance + kProbeLift, ground);
    if (!hit) return;

    const Vec3 center = hit->point + hit->normal * kHover;
    if (!list.BeginQuads(ShapeAtlas::GetTexture(), {center, Vec3(radius)})) return;
    const glm::mat3 axes(FromToRotation(kUp, hit->normal));
    const auto spot = [&](ParticleShape shape, float scale, float strength) {
        if (strength <= 0) return;
        list.AddQuad(center, axes[0] * radius * scale, axes[2] * radius * scale, ShapeAtlas::UvOf(shape),
                     palette::kInk.WithAlpha(opacity * strength));
    };
    const float airborne = Clamp01((hit->distance - kProbeLift) / kMarkerHeight);
    spot(ParticleShape::Glow, kShadeScale, 1 - airborne / 2);
    spot(ParticleShape::Disc, kMarkerScale, airborne * 0.7f);
}

}  // namespace engine
