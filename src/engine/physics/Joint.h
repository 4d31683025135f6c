#pragma once

#include <memory>
#include <optional>

#include "engine/physics/RigidBody.h"

namespace engine {

namespace physics {
struct JointState;
}

/// Ties the rigid body on its object to another, or to the world. The anchors and the rest pose are taken in the first
/// physics step in which one of the two is simulated, and again when `connectedBody` changes. Unless the joint
/// is a spring, the two do not collide.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    /// For the engine.
    [[nodiscard]] physics::JointState& State() const { return *_state; }

    /// None: the world.
    Ref<RigidBody> connectedBody;
    Vec3 anchor = kZero;  ///< in local space, before the object's scale
    /// In the connected body's space, or the world's. Empty: wherever `anchor` is at first.
    std::optional<Vec3> connectedAnchor;
    Vec3 axis = kRight;  ///< of the hinge or the twist, in local space

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::JointState> _state;
};

struct JointMotor {
    float targetVelocity = 0;  ///< degrees a second
    float force = 0;           ///< the greatest torque, N·m
    bool freeSpin = false;     ///< never brakes
};

struct JointLimits {
    float min = 0;  ///< degrees
    float max = 0;
};

/// Turns about one axis. Its own fields may be changed at any time.
class HingeJoint final : public Joint {
public:
    /// Degrees from the rest pose, -180 to 180.
    [[nodiscard]] float Angle() const;

    bool useMotor = false;
    JointMotor motor;
    std::optional<JointLimits> limits;
};

/// Pulls or pushes the anchors to a distance within a range. Its own fields may be changed at any time.
class SpringJoint final : public Joint {
public:
    float spring = 10;      ///< N per metre beyond the range
    float damper = 0.2f;    ///< N per m/s of stretching
    float minDistance = 0;  ///< metres
    float maxDistance = 0;  ///< metres
    /// The spring moves its own body as if that were this many times lighter.
    float massScale = 1;
};

/// A ball joint with limits, for rag dolls.
class CharacterJoint final : public Joint {
public:
    float twistLimit = 30;  ///< degrees either way about `axis`
    float swingLimit = 45;  ///< degrees away from `axis`
};

}  // namespace engine
