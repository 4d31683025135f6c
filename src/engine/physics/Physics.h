#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kZero;
    float distance = 0;
};

/// Whether a query sees triggers.
enum class Triggers { Ignore, Include };

/// Queries and settings. Queries see colliders where their transforms are now. A cast does not hit a collider that it
/// starts in; its direction may have any length, and a zero one hits nothing.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                  LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);
inline std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                         LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
}
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                   LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);
/// `distance` is how far the centre travelled; `point` is on the collider.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kUnlimited,
                                     LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);

/// Overlaps come in the order in which the colliders were created.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                         Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = kNoRotation,
                                      LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);

/// For rigid bodies; (0, -9.81, 0) at first. It outlasts the scene, as does the layer matrix.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The layer matrix governs collisions and triggers, not queries. At first all layers meet, except that `Character`
/// meets neither itself nor `Debris`.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
bool LayersCollide(Layer a, Layer b);
/// The layers that collide with `layer`: for a character's layer, what it can stand on.
LayerMask LayersMeeting(Layer layer);

}  // namespace Physics
}  // namespace engine
