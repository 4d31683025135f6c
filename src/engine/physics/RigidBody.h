#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/SimulatedPose.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace physics {
struct BodyState;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// World axes along or about which a body cannot move.
enum class Constraints : uint8_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

/// Moves its object by the laws of motion, shaped by the colliders on it and below it. The fields may be changed at
/// any time. While it is kinematic, or a `CharacterMotor` runs on its object, it follows its transform instead and
/// ignores forces.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    [[nodiscard]] bool IsSimulated() const;
    [[nodiscard]] bool IsSleeping() const;

    /// Metres a second.
    [[nodiscard]] Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    [[nodiscard]] Vec3 AngularVelocity() const;

    /// The simulated pose, which the transform trails between steps.
    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    /// Both take effect at once, whatever is in the way.
    void MovePosition(Vec3 position) { transform.SetPosition(position); }
    void MoveRotation(Quat rotation) { transform.SetRotation(rotation); }

    /// A force or an acceleration acts for one physics step. Forces are in newtons and impulses in newton seconds;
    /// an acceleration is in m/s², and a velocity change in m/s. Torques are in N·m, and their impulses in N·m·s.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin` lowered by `upwards`, fading to nothing at `radius`; a radius of 0 does not fade.
    void AddExplosionForce(float force, Vec3 origin, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    /// In local space. Until it is set, it is the middle of the colliders.
    void SetCenterOfMass(Vec3 center);

    /// For the engine.
    [[nodiscard]] physics::BodyState& State() const { return *_state; }

    float mass = 1;                ///< kg
    float linearDamping = 0;       ///< per second
    float angularDamping = 0.05f;  ///< per second
    bool useGravity = true;
    bool isKinematic = false;
    Constraints constraints = Constraints::None;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::BodyState> _state;
};

}  // namespace engine
