#pragma once

#include "Scripts/Logic/Character/CharacterKCInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace Game {

class HumanAnimator;

/// What the simulator's two bodies share: each steers the rigid body on its object, whose origin is at the feet.
class BodyController : public Component {
public:
    /// Turns the stick into a direction as the camera sees it. Without a camera the last input stands.
    void SetInputs(const CharacterKCInputPlayer& input);
    [[nodiscard]] bool Grounded() const { return _isGrounded; }

    // Metres and seconds.
    float _jumpUpSpeed = 10;
    float _jumpScalableForwardSpeed = 0;
    float _groundCheckDistance = 0.2f;
    float _airAccelerationSpeed = 5;
    float _airMoveSpeedMax = 10;
    float moveSpeed = 6;
    float rotationSpeed = 10;
    float maxStepHeight = 0.3f;
    /// From the body's origin, so it has to reach beyond the capsule.
    float stepRayLength = 0.2f;

    Ref<RigidBody> rigidbody;

protected:
    void OnCreate() override;

    static bool IsWalkable(Vec3 normal);
    /// Lifts the body onto a low obstacle that lies in that direction.
    void ClimbStep(Vec3 direction, Vec3 up);
    /// Looks for ground beyond one of the capsule's round ends, whose centre is `origin`.
    [[nodiscard]] std::optional<RaycastHit> ProbeGround(Vec3 origin, Vec3 down) const;
    /// From the capsule's centre to the centre of either end.
    [[nodiscard]] float HalfSpine() const { return _capsule->height / 2 - _capsule->radius; }
    /// Leaves the vertical speed as it is.
    void RunAt(Vec3 velocity);
    void SteerInAir();
    void TurnTowards(Vec3 forward, Vec3 up = kUp);
    [[nodiscard]] bool WantsToTurn() const;
    /// Jumps if that was asked for and there is ground; true when it did.
    bool TryJump();

    Vec3 _moveInputVector = kZero;
    Vec3 _lookInputVector = kZero;
    Quat _cameraRotation = kNoRotation;
    /// The stick's forward axis, whichever way the camera faces.
    float _climbInput = 0;
    bool _jumpRequested = false;
    bool _isGrounded = false;
    Ref<CapsuleCollider> _capsule;
    Ref<HumanAnimator> _animator;

private:
    void OnUpdate() override;
};

}  // namespace Game
