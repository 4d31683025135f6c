#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/detail/Geometry.h"

// What the simulation keeps for each component. A pointer between records holds only while both components run.
namespace engine {
class CharacterMotor;
}

namespace engine::physics {

struct Solid;

struct Proxy {
    explicit Proxy(Collider& owner) : collider(owner) {}

    [[nodiscard]] Layer GetLayer() const { return collider.object.layer; }

    Collider& collider;
    uint32_t id = 0;  ///< in order of creation
    Geometry geometry;
    Bounds bounds;
    bool isTrigger = false;
    BoundsTree::Leaf* leaf = nullptr;
    bool stale = false;

    BodyState* body = nullptr;
    /// The parent under which `body` was looked for; empty when it must be looked for again.
    std::optional<const SceneObject*> boundUnder;
    /// Its stand-in among the rigid bodies, when it has no body of its own.
    Solid* solid = nullptr;
    int contactCount = 0;

    /// Where it stood in the latest step, and before its latest movement.
    RigidPose stepPose;
    RigidPose formerPose;
    uint64_t movedAtStep = 0;
    uint64_t movedAtFrame = 0;
    float movedOver = 0;  ///< seconds
    bool movedInsideStep = false;
    bool awaitsSampling = false;
};

struct BodyState {
    explicit BodyState(RigidBody& owner) : body(owner), pose(owner.transform) {}

    /// The state of the nearest running body on `object` or above it.
    static BodyState* Above(const SceneObject& object);
    void Wake() { asleep = false; }

    RigidBody& body;
    SimulatedPose pose;
    std::vector<Proxy*> colliders;
    Ref<CharacterMotor> motor;
    Solid* solid = nullptr;
    bool simulated = false;
    bool asleep = false;

    Vec3 velocity = kZero;
    Vec3 angularVelocity = kZero;
    std::optional<Vec3> centerOfMass;
    // Gathered for the next step.
    Vec3 velocityChange = kZero;
    Vec3 angularImpulse = kZero;
    Vec3 angularVelocityChange = kZero;
    /// The gravity it last fell under: a change wakes it.
    Vec3 gravity = kZero;
};

struct JointState {
    /// The joint's frame, with x along its axis, in the space of each side; taken once.
    struct Frames {
        RigidPose own;
        RigidPose connected;
        Lifetime connectedTo;
    };

    std::optional<Frames> frames;
    Ref<RigidBody> body;
};

}  // namespace engine::physics
