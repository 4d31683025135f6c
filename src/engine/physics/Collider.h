#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class RigidBody;
namespace physics {
struct Geometry;
struct Proxy;
}  // namespace physics

/// A shape that blocks, or as a trigger only notices, what moves. It follows its transform's pose and scale, however
/// they are changed, and exists for physics while it is enabled on an active object. One that stays put costs nothing.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Call after changing a field of a collider that is already in use.
    void Refresh();
    void SetTrigger(bool trigger);

    /// The body on this object or its nearest ancestor.
    [[nodiscard]] Ref<RigidBody> Body() const;
    [[nodiscard]] Bounds WorldBounds() const;
    /// The nearest point of the shape; `point` itself when it is inside.
    [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const;

    /// For the engine: the shape as it stands in the world now, and the simulation's record of it.
    [[nodiscard]] physics::Geometry WorldGeometry() const;
    [[nodiscard]] physics::Proxy& GetProxy() const { return *_proxy; }

    Vec3 center = kZero;
    bool isTrigger = false;
    /// Against rigid bodies; the motor knows neither.
    float friction = 0.6f;
    float bounciness = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Fills in the kind and the size for a world scale, which is never negative.
    virtual void Describe(physics::Geometry& geometry, Vec3 scale) const = 0;

    std::unique_ptr<physics::Proxy> _proxy;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = kOne, Vec3 boxCenter = kZero) : size(boxSize) { center = boxCenter; }
    void SetSize(Vec3 newSize);

    Vec3 size;

private:
    void Describe(physics::Geometry& geometry, Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}

    float radius;

private:
    void Describe(physics::Geometry& geometry, Vec3 scale) const override;
};

enum class Axis { X, Y, Z };

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2, Axis along = Axis::Y)
        : radius(capsuleRadius), height(capsuleHeight), direction(along) {}

    float radius;
    float height;  ///< from tip to tip
    Axis direction;

private:
    void Describe(physics::Geometry& geometry, Vec3 scale) const override;
};

class CylinderCollider final : public Collider {
public:
    explicit CylinderCollider(float cylinderRadius = 0.5f, float cylinderHeight = 1, Axis along = Axis::Y)
        : radius(cylinderRadius), height(cylinderHeight), direction(along) {}

    float radius;
    float height;
    Axis direction;

private:
    void Describe(physics::Geometry& geometry, Vec3 scale) const override;
};

/// A surface of triangles, solid from both sides and hollow within. On a moving rigid body it acts as its convex hull.
class MeshCollider final : public Collider {
public:
    /// Three indices to a triangle. Throws `std::invalid_argument` for a stray index.
    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

private:
    struct Data;
    void Describe(physics::Geometry& geometry, Vec3 scale) const override;

    std::shared_ptr<Data> _data;
};

}  // namespace engine
