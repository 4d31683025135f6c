/*
 * Turns colliders into the shapes that physics tests against, and tells the simulation when one
 * has changed. Moves, setters and new meshes all end in marking the proxy stale. `WorldGeometry`
 * builds the shape from the transform as it is now, and the concrete class fills in kind and size
 * through `Describe`.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/core/Timeline.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

using physics::Geometry;
using physics::Simulation;

namespace {

/// Lays a shape that is described along y on `axis`; returns the scale across it and along it.
std::pair<float, float> LayAlong(Axis axis, Geometry& geometry, Vec3 scale) {
    // The cross-section has to stay round, so the larger of the two scales across wins: along Y, a
    // scale of (1, 2, 3) gives 3 across and 2 along.
    if (axis == Axis::Y) return {std::max(scale.x, scale.z), scale.y};
    // Multiplied on the right, so the shape is laid over in the collider's own space before the
    // transform's rotation applies.
    geometry.pose.rotation *= axis == Axis::X ? Euler(0, 0, 90) : Euler(90, 0, 0);
    return axis == Axis::X ? std::pair(std::max(scale.y, scale.z), scale.x)
                           : std::pair(std::max(scale.x, scale.y), scale.z);
}

}  // namespace

Collider::Collider() : _proxy(std::make_unique<physics::Proxy>(*this)) {}
Collider::~Collider() = default;

void Collider::OnCreate() {
    Simulation& simulation = Global<Simulation>();
    // Ids rise in order of creation, and the overlap queries sort their results by them.
    _proxy->id = ++simulation.collidersCreated;
    transform.eventMoved.Add(this, [this, &simulation, &time = Global<Timeline>()] {
        _proxy->movedInsideStep = time.inStep;
        simulation.colliders.MarkStale(*_proxy);
    });
}

void Collider::OnEnable() {
    Refresh();
}

void Collider::OnDisable() {
    Global<Simulation>().Remove(*_proxy);
}

void Collider::OnDestroy() {
    Global<Simulation>().contacts.DeliverLast(*this);
}

void Collider::Refresh() {
    Global<Simulation>().colliders.MarkStale(*_proxy);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger, trigger) != trigger) Refresh();
}

Ref<RigidBody> Collider::Body() const {
    return object.GetInParent<RigidBody>();
}

Geometry Collider::WorldGeometry() const {
    // The centre goes through the whole transform, scale included. `Describe` gets the scale
    // without its signs, so a mirrored object does not give negative sizes.
    Geometry geometry{.pose = {transform.PointToWorld(center), transform.Rotation()}};
    Describe(geometry, glm::abs(transform.Scale()));
    return geometry;
}

Bounds Collider::WorldBounds() const {
    return WorldGeometry().WorldBounds();
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Geometry geometry = WorldGeometry();
    std::vector<Geometry> pieces;
    geometry.AppendPieces(geometry.WorldBounds(), pieces);
    // If no piece turns up, this starting value makes the shape's own position the answer.
    physics::Separation nearest{Physics::kUnlimited, kUp, geometry.pose.position};
    for (const Geometry& piece : pieces) {
        // The point is measured as a capsule whose two ends coincide.
        const physics::Separation separation = physics::Measure({point, point}, piece);
        if (separation.distance < nearest.distance) nearest = separation;
    }
    return nearest.distance <= 0 ? point : nearest.point;
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Refresh();
}

void BoxCollider::Describe(Geometry& geometry, Vec3 scale) const {
    geometry.kind = Geometry::Kind::Box;
    // Half-extents: a size of (2, 4, 2) at scale (1, 0.5, 1) gives (1, 1, 1).
    geometry.size = glm::abs(size) * scale / 2.0f;
}

void SphereCollider::Describe(Geometry& geometry, Vec3 scale) const {
    geometry.kind = Geometry::Kind::Capsule;
    // A sphere is a capsule with no length between its ends. It cannot become an ellipsoid, so the
    // largest scale counts: radius 0.5 at (1, 2, 1) becomes 1.
    geometry.size = {std::abs(radius) * std::max({scale.x, scale.y, scale.z}), 0, 0};
}

void CapsuleCollider::Describe(Geometry& geometry, Vec3 scale) const {
    const auto [across, along] = LayAlong(direction, geometry, scale);
    const float worldRadius = std::abs(radius) * across;
    geometry.kind = Geometry::Kind::Capsule;
    // The second number is half the distance between the cap centres: height 2 and radius 0.5 give
    // 0.5. A height below twice the radius would go negative, and is held at 0, a sphere.
    geometry.size = {worldRadius, std::max(height * along / 2 - worldRadius, 0.0f), 0};
}

void CylinderCollider::Describe(Geometry& geometry, Vec3 scale) const {
    const auto [across, along] = LayAlong(direction, geometry, scale);
    geometry.kind = Geometry::Kind::Cylinder;
    geometry.size = {std::abs(radius) * across, std::abs(height) * along / 2, 0};
}

struct MeshCollider::Data : physics::TriangleMesh {};

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    const auto isStray = [&](uint32_t index) { return index >= vertices.size(); };
    // Checked before anything is changed, so a throw leaves the old mesh in place.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray)) {
        throw std::invalid_argument(DebugName() + ": the indices do not make triangles of the vertices");
    }
    auto data = std::make_shared<Data>();
    data->vertices = std::move(vertices);
    for (size_t i = 0; i < indices.size(); i += 3)
        data->triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    // Starts at a used vertex, because bounds that began at the origin would always include it.
    if (!indices.empty()) data->bounds = {data->vertices[indices[0]], kZero};
    for (auto& triangle : data->triangles) {
        Bounds bounds{data->vertices[triangle[0]], kZero};
        for (const uint32_t index : triangle) bounds.Enclose({data->vertices[index], kZero});
        data->bounds.Enclose(bounds);
        // The tree keeps pointers into `triangles`, so that vector must be complete by now and
        // never grow again.
        data->tree.Insert(bounds, &triangle);
    }
    data->tree.Balance();
    // Comes before `_data` is replaced, which may free the old triangles.
    Global<Simulation>().dynamics.Forget(GetProxy());
    _data = indices.empty() ? nullptr : std::move(data);
    Refresh();
}

void MeshCollider::Describe(Geometry& geometry, Vec3 /*scale*/) const {
    geometry.kind = Geometry::Kind::Mesh;
    // Keeps the signs that the other shapes drop, so a mirrored mesh stays mirrored.
    geometry.size = transform.Scale();
    // A bare pointer: the geometry does not keep the mesh alive.
    geometry.mesh = _data.get();
}

}  // namespace engine
