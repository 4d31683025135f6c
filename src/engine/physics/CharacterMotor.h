#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/SimulatedPose.h"

namespace engine {

namespace physics {
class CapsuleSolver;
class Simulation;
}  // namespace physics

struct GroundingReport {
    bool foundAnyGround = false;
    bool isStableOnGround = false;
    Vec3 groundNormal = kUp;
    Vec3 groundPoint = kZero;
    Ref<Collider> groundCollider;
};

/// Something that the capsule met.
struct MotorHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    bool isStable = false;  ///< it can be stood on
};

/// Steers a `CharacterMotor`. In each physics step the motor calls `BeforeCharacterUpdate`, probes the ground, calls
/// `PostGroundingUpdate`, `UpdateRotation` and `UpdateVelocity`, moves, and calls `AfterCharacterUpdate`.
class ICharacterController {
public:
    virtual ~ICharacterController() = default;
    virtual void UpdateRotation(Quat& /*rotation*/, float /*deltaTime*/) {}
    /// The motor adds no gravity of its own.
    virtual void UpdateVelocity(Vec3& velocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float /*deltaTime*/) {}
    virtual void PostGroundingUpdate(float /*deltaTime*/) {}
    virtual void AfterCharacterUpdate(float /*deltaTime*/) {}
    virtual bool IsColliderValidForCollisions(Collider& /*collider*/) { return true; }
    virtual void OnGroundHit(const MotorHit& /*hit*/) {}
    virtual void OnMovementHit(const MotorHit& /*hit*/) {}
    /// May overrule `isStable`.
    virtual void ProcessHitStabilityReport(MotorHit& /*hit*/) {}
    /// The capsule was found overlapping this collider and pushed out.
    virtual void OnDiscreteCollisionDetected(Collider& /*collider*/) {}
};

/// Moves a capsule through the world at the velocity its controller asks for: slides along walls, keeps to the ground,
/// climbs steps, and rides and is pushed by whatever moves. While it is disabled, a `RigidBody` on the same object
/// that is not kinematic takes over.
class CharacterMotor final : public Component {
public:
    static constexpr float kUngroundTime = 0.1f;  ///< seconds

    CharacterMotor();
    ~CharacterMotor() override;

    /// The capsule collider on this object. Without one, the motor adds one of radius 0.5 and height 2 that stands on
    /// the object's origin. Like any collider it grows with the transform's scale.
    CapsuleCollider& Capsule();
    /// `yOffset` is the height of the capsule's centre.
    void SetCapsuleDimensions(float radius, float height, float yOffset);

    /// The simulated pose, which the transform trails between steps.
    [[nodiscard]] Vec3 TransientPosition() const;
    [[nodiscard]] Quat TransientRotation() const;
    [[nodiscard]] Vec3 CharacterUp() const { return TransientRotation() * kUp; }
    [[nodiscard]] Vec3 CharacterForward() const { return TransientRotation() * kForward; }
    [[nodiscard]] Vec3 CharacterRight() const { return TransientRotation() * kRight; }
    /// For the controller's callbacks: shifts the capsule within the step.
    void SetTransientPosition(Vec3 position) { _pose.current.position = position; }

    /// These place the capsule at once, with no interpolation, and work while the motor is disabled too.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// These take effect at the beginning of the next step; the move slides along what is in the way.
    void MoveCharacter(Vec3 position) { _moveTarget = position; }
    void RotateCharacter(Quat rotation) { _rotationTarget = rotation; }

    /// Lets go of the ground, and does not look for it again for that long.
    void ForceUnground(float seconds = kUngroundTime);
    [[nodiscard]] const GroundingReport& GroundingStatus() const { return _grounding; }
    [[nodiscard]] const GroundingReport& LastGroundingStatus() const { return _lastGrounding; }

    /// `baseVelocity` plus that of the ground it rides.
    [[nodiscard]] Vec3 Velocity() const { return baseVelocity + _groundVelocity; }

    Ref<ICharacterController> controller;
    /// The character's own velocity, relative to the ground it stands on, in m/s.
    Vec3 baseVelocity = kZero;
    bool solveMovementCollisions = true;
    bool solveGrounding = true;
    float maxStableSlopeAngle = 60;  ///< degrees from level
    float maxStepHeight = 0.4f;      ///< metres

private:
    friend class physics::Simulation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Step(float deltaTime);
    void AdoptTransform();
    void RideGround();
    void ApplyTargets();
    void UpdateGrounding(float deltaTime);
    void Move(float deltaTime);
    void Interpolate(float fraction);
    void SetCarrier(const GroundingReport& ground);
    void ForgetGround();

    SimulatedPose _pose{transform};
    std::unique_ptr<physics::CapsuleSolver> _solver;
    Ref<CapsuleCollider> _capsule;
    GroundingReport _grounding;
    GroundingReport _lastGrounding;
    std::optional<Vec3> _moveTarget;
    std::optional<Quat> _rotationTarget;
    Vec3 _groundVelocity = kZero;
    /// What the capsule stood on when it last moved.
    Ref<Collider> _carrier;
    float _ungroundedFor = 0;
};

}  // namespace engine
