/*
 * Runs the deer's physics step: step up, probe the ground, run and lean or steer in the air, then
 * turn and jump.
 */
#include "Scripts/Logic/DeerSimulator/DeerController.h"

#include "Scripts/Logic/DeerSimulator/HumanAnimator.h"

namespace Game {

void DeerController::OnFixedUpdate() {
    // Uses the ground state and normal of the previous step; `IsGrounded` renews both further
    // down.
    const Vec3 move = _isGrounded ? ProjectOnPlane(_moveInputVector, _groundNormal) : _moveInputVector;
    ClimbStep(transform.Forward(), transform.Up());

    const bool wasGrounded = std::exchange(_isGrounded, IsGrounded());
    if (_isGrounded) {
        if (!wasGrounded) _animator->SetJump(false);
        RunAt(ClampLength(move, 1) * moveSpeed);
        AlignWithGround();
    } else {
        SteerInAir();
    }
    if (WantsToTurn()) TurnTowards(_moveInputVector);
    TryJump();
}

bool DeerController::IsGrounded() {
    constexpr float kLift = 0.05f;
    const Vec3 rear = rigidbody->Position() + _capsule->center - transform.Forward() * HalfSpine();
    const auto ground = ProbeGround(rear + transform.Up() * kLift, -transform.Up());
    // Leaning to anything steeper, the deer would roll over an edge and end up standing on the wall.
    _groundNormal = ground && IsWalkable(ground->normal) ? ground->normal : kUp;
    // Ground too steep to lean to still counts as ground; only the normal falls back to up.
    return ground.has_value();
}

void DeerController::AlignWithGround() {
    constexpr float kDegenerate = 0.001f;
    Vec3 forward = ProjectOnPlane(transform.Forward(), _groundNormal);
    // A forward axis almost parallel to the normal leaves nothing to project, so the direction is
    // built from the right axis.
    if (SqrLength(forward) < kDegenerate) forward = Cross(transform.Right(), _groundNormal);
    TurnTowards(Normalized(forward), _groundNormal);
}

}  // namespace Game
