/*
 * Answers casts and overlap queries from the collider index, and passes gravity and layer rules on
 * to the simulation. A ray is a sphere cast of radius 0, so all casts share `CastThrough`, which
 * checks the input, picks candidates by bounds and layer, and leaves the exact test to `CastAt`.
 * It reports hits in no promised order; its callers keep the nearest or sort them.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Global.h"
#include "engine/physics/detail/BulletShapes.h"
#include "engine/physics/detail/Simulation.h"

namespace engine::Physics {
namespace {

using physics::ColliderIndex;
using physics::Geometry;
using physics::Proxy;
using physics::Simulation;

// Also turns an infinite distance into a finite one, so the end of a cast can be computed.
constexpr float kFarthest = 1e5f;
constexpr float kCastGap = 1e-4f;
/// A cast from the very tip of a character's capsule starts in it, whichever way the rounding falls.
constexpr float kCapsuleSkin = 1e-3f;

struct Cast {
    Ray ray;
    float radius;
    float length;
};

std::optional<physics::Separation> CastAt(const Cast& cast, const Geometry& geometry) {
    const physics::Capsule ball{cast.ray.origin, cast.ray.origin, cast.radius};
    if (geometry.kind != Geometry::Kind::Mesh) {
        const auto hit = Sweep(ball, cast.ray.direction, cast.length, kCastGap, geometry);
        // Decides which starts count as inside and give no hit. A ball 0.0005 away from a capsule
        // is already rejected, while against other shapes it may overlap by up to 0.0001 and still
        // hit.
        const float skin = geometry.kind == Geometry::Kind::Capsule ? kCapsuleSkin : -kCastGap;
        return hit && Measure(ball, geometry).distance >= skin ? hit : std::nullopt;
    }
    const Bounds whole = geometry.WorldBounds();
    // No part of the mesh lies farther off than this. From 10 m to its centre with a half-diagonal
    // of 2, a cast needs at most 12 m of its length, which keeps the region and the number of
    // triangles small.
    const float needed = std::min(cast.length, Distance(cast.ray.origin, whole.center) + Length(whole.extents));
    Bounds region = ball.WorldBounds();
    region.Enclose(ball.Moved(cast.ray.direction * needed).WorldBounds());
    std::vector<Geometry> triangles;
    geometry.AppendPieces(region, triangles);
    std::optional<physics::Separation> first;
    for (const Geometry& triangle : triangles) {
        // Goes one level deep, provided that no piece is itself of the mesh kind.
        const auto hit = CastAt(cast, triangle);
        if (hit && (!first || hit->distance < first->distance)) first = hit;
    }
    return first;
}

template <class OnHit>
void CastThrough(Cast cast, LayerMask mask, Triggers triggers, OnHit onHit) {
    cast.ray.direction = Normalized(cast.ray.direction);
    cast.length = std::min(cast.length, kFarthest);
    // Such input finds nothing. Written as `!(length >= 0)`, the test also stops NaN, which
    // `length < 0` would let through; a length of 0 is allowed.
    if (cast.ray.direction == kZero || !(cast.length >= 0) || !std::isfinite(SqrLength(cast.ray.origin))) return;
    ColliderIndex& colliders = Global<Simulation>().colliders;
    // The search is widened by the same gap that `Sweep` is given, so a near touch is not lost
    // before the exact test.
    for (Proxy* proxy :
         colliders.FindAlong(cast.ray, cast.length, cast.radius + kCastGap, ColliderIndex::KindsFor(triggers))) {
        if (!mask.Has(proxy->GetLayer())) continue;
        if (const auto hit = CastAt(cast, proxy->geometry)) {
            onHit(RaycastHit{proxy->collider, hit->point, hit->normal, hit->distance});
        }
    }
}

std::vector<Ref<Collider>> Overlapping(const Geometry& geometry, LayerMask mask, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    for (Proxy* proxy :
         Global<Simulation>().colliders.Find(geometry.WorldBounds(), ColliderIndex::KindsFor(triggers))) {
        if (mask.Has(proxy->GetLayer()) && Overlap(geometry, proxy->geometry)) found.emplace_back(proxy->collider);
    }
    // Sorting by id makes the result independent of the order in which the index yields its
    // colliders.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->GetProxy().id; });
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    return SphereCast(origin, 0, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    std::vector<RaycastHit> hits;
    CastThrough({{origin, direction}, 0, maxDistance}, mask, triggers,
                [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Stable, so hits at equal distance keep the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    std::optional<RaycastHit> first;
    CastThrough({{origin, direction}, radius, maxDistance}, mask, triggers, [&](const RaycastHit& hit) {
        if (!first || hit.distance < first->distance) first = hit;
    });
    return first;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    // A capsule of half-length 0 is the sphere, as in `SphereCollider`.
    return Overlapping({Geometry::Kind::Capsule, {center}, {radius, 0, 0}}, mask, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, Triggers triggers) {
    // Negative half-extents count by their size, as they do for a `BoxCollider`.
    return Overlapping({Geometry::Kind::Box, {center, rotation}, glm::abs(halfExtents)}, mask, triggers);
}

Vec3 Gravity() {
    return Global<Simulation>().dynamics.gravity;
}

void SetGravity(Vec3 gravity) {
    Global<Simulation>().dynamics.gravity = gravity;
}

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    Global<Simulation>().SetLayersMeet(a, b, !ignore);
}

bool LayersCollide(Layer a, Layer b) {
    return Global<Simulation>().Partners(a).Has(b);
}

LayerMask LayersMeeting(Layer layer) {
    return Global<Simulation>().Partners(layer);
}

}  // namespace engine::Physics
