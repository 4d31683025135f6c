#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics {

/// A rigid body, or a collider without one, as the solver sees it.
struct Solid {
    explicit Solid(BodyState& state);
    explicit Solid(Proxy& lone);

    [[nodiscard]] bool IsSimulated() const { return mass > 0; }
    [[nodiscard]] Layer GetLayer() const;
    /// Whether the collider is still as it was when this was built.
    [[nodiscard]] bool Matches(const Proxy& proxy) const;
    /// The collider that a contact at this point belongs to.
    [[nodiscard]] Proxy& PartAt(Vec3 point) const;

    /// The solver poses a body by its centre of mass.
    [[nodiscard]] btTransform AtCenter(const RigidPose& pose) const {
        return ToBullet({pose.ToWorld(center), pose.rotation});
    }
    [[nodiscard]] RigidPose SolvedPose() const;
    /// For one that is not simulated: goes where its owner is, at the speed that takes unless it `jumps`.
    void Follow(bool jumps);

    struct Part {
        Proxy* proxy;
        Geometry local;
        std::unique_ptr<btCollisionShape> shape;
    };

    BodyState* body = nullptr;
    Proxy* collider = nullptr;
    float mass = 0;
    Vec3 center = kZero;
    std::vector<Part> parts;
    btCompoundShape shape{false};
    std::unique_ptr<btRigidBody> rigid;

private:
    [[nodiscard]] RigidPose OwnerPose() const;
    [[nodiscard]] Geometry Local(const Proxy& proxy) const;
    void Build(const std::vector<Proxy*>& colliders);

    RigidPose _followed;
};

}  // namespace engine::physics
