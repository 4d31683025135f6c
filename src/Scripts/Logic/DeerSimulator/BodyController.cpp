/*
 * Turns input into motion of a rigid body, for the derived controllers to combine. `SetInputs`
 * stores the wishes, and the derived classes' fixed steps spend them through the helpers for
 * running, steering, turning, stepping up and jumping. `_isGrounded` is only read here: a derived
 * class has to refresh it before it relies on `TryJump`.
 */
#include "Scripts/Logic/DeerSimulator/BodyController.h"

#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/DeerSimulator/HumanAnimator.h"
#include "engine/core/Time.h"

namespace Game {

void BodyController::OnCreate() {
    rigidbody = object.Get<RigidBody>();
    _animator = object.Get<HumanAnimator>();
    _capsule = object.Get<CapsuleCollider>();
}

void BodyController::SetInputs(const CharacterKCInputPlayer& input) {
    _cameraRotation = input.cameraRotation;
    const Ref<Camera> camera = CameraManager::Main();
    if (!camera) return;

    // Flattened and then brought back to length one, so that a camera tilted downwards doesn't
    // slow the walk.
    const auto planar = [this](Vec3 axis) { return Normalized(ProjectOnPlane(axis, transform.Up())); };
    const Vec3 stick = input.MoveInput();
    _moveInputVector = planar(camera->transform.Forward()) * stick.z + planar(camera->transform.Right()) * stick.x;
    _lookInputVector = Normalized(_moveInputVector);
    _climbInput = input.moveAxisForward;
    _jumpRequested = input.jumpDown;
}

void BodyController::OnUpdate() {
    const float speed = transform.DirectionToLocal(rigidbody->Velocity()).z;
    _animator->SetVelocityZ(_moveInputVector.x != 0 ? 1 : Lerp(-1.0f, 1.0f, InverseLerp(-moveSpeed, moveSpeed, speed)));
}

bool BodyController::IsWalkable(Vec3 normal) {
    constexpr float kSteepestSlope = 45;
    return Angle(normal, kUp) <= kSteepestSlope;
}

void BodyController::ClimbStep(Vec3 direction, Vec3 up) {
    constexpr float kToeHeight = 0.05f, kTread = 0.1f, kClearance = 0.01f;
    const Vec3 feet = rigidbody->Position();
    const auto riser = Physics::Raycast(feet + up * kToeHeight, direction, stepRayLength);
    // A slope is walked up: taken for a step, it would make the body hop all the way.
    if (!riser || IsWalkable(riser->normal)) return;
    if (Physics::Raycast(feet + up * maxStepHeight, direction, stepRayLength + kTread)) return;
    rigidbody->MovePosition(riser->point + kUp * (maxStepHeight + kClearance));
}

std::optional<RaycastHit> BodyController::ProbeGround(Vec3 origin, Vec3 down) const {
    // Thinner than the capsule, so that it does not touch a wall beside it.
    constexpr float kProbeShare = 0.9f;
    return Physics::SphereCast(origin, _capsule->radius * kProbeShare, down, _groundCheckDistance);
}

void BodyController::RunAt(Vec3 velocity) {
    constexpr float kSharpness = 1000;
    const Vec3 current = rigidbody->Velocity();
    const Vec3 target(velocity.x, current.y, velocity.z);
    rigidbody->SetVelocity(Lerp(current, target, SmoothingFactor(kSharpness, Time::kFixedStep)));
}

void BodyController::SteerInAir() {
    // Without input the body keeps the horizontal speed that it left the ground with.
    if (_moveInputVector == kZero) return;
    const Vec3 current = rigidbody->Velocity();
    const Vec3 steered = Flat(current) + _moveInputVector * _airAccelerationSpeed * Time::kFixedStep;
    // The limit applies to the level part alone, so a fast fall doesn't eat into the steering.
    rigidbody->SetVelocity(kUp * current.y + ClampLength(steered, _airMoveSpeedMax));
}

void BodyController::TurnTowards(Vec3 forward, Vec3 up) {
    rigidbody->MoveRotation(Slerp(rigidbody->Rotation(), LookRotation(forward, up), rotationSpeed * Time::kFixedStep));
}

bool BodyController::WantsToTurn() const {
    constexpr float kDeadZone = 0.1f;
    return Length(_moveInputVector) > kDeadZone;
}

bool BodyController::TryJump() {
    // A request made in the air is refused but not cleared; it stands until the next `SetInputs`
    // overwrites it.
    if (!_jumpRequested || !_isGrounded) return false;
    const Vec3 up = transform.Up();
    // Speed along the up axis is dropped first, so a body sinking at 4 still leaves at the full
    // `_jumpUpSpeed` of 10 and not at 6.
    rigidbody->SetVelocity(ProjectOnPlane(rigidbody->Velocity(), up) + up * _jumpUpSpeed +
                           _moveInputVector * _jumpScalableForwardSpeed);
    // Otherwise another physics step before the next input could jump again.
    _jumpRequested = false;
    _animator->SetJump(true);
    return true;
}

}  // namespace Game
