#include "Scripts/Logic/DeerSimulator/HumanController.h"

#include "Scripts/Logic/DeerSimulator/HumanAnimator.h"
#include "engine/core/Time.h"

namespace Game {
namespace {

constexpr float kAnkleHeight = 0.1f;

}  // namespace

void HumanController::OnFixedUpdate() {
    DetectLadder();
    if (_onLadder) {
        Climb();
    } else {
        Walk();
    }
}

void HumanController::OnEnable() {
    // A climber that was put away got its weight back and lost its pose.
    if (_onLadder) SetOnLadder(true);
}

void HumanController::OnDisable() {
    if (rigidbody) rigidbody->useGravity = true;
}

void HumanController::Walk() {
    const Vec3 direction = Normalized(_moveInputVector);
    ClimbStep(Normalized(Flat(direction)), kUp);

    const bool wasGrounded = std::exchange(_isGrounded, IsGrounded());
    if (_isGrounded != wasGrounded) {
        _animator->SetJump(!_isGrounded);
        ShowLegEffect(_isGrounded);
    }
    if (_isGrounded) {
        RunAt(direction * moveSpeed);
        // Level, so that a lean taken over from the deer on a slope wears off.
        if (WantsToTurn()) TurnTowards(Flat(_moveInputVector));
    } else {
        SteerInAir();
    }
    if (TryJump()) ShowLegEffect(false);
}

bool HumanController::IsGrounded() const {
    return ProbeGround(rigidbody->Position() + _capsule->center + kDown * HalfSpine(), kDown).has_value();
}

void HumanController::ShowLegEffect(bool shown) const {
    if (_vfxLegDeer) _vfxLegDeer->SetActive(shown);
}

void HumanController::DetectLadder() {
    constexpr float kStepBack = 0.2f;
    const Vec3 forward = transform.Forward();
    const auto ladder =
        Physics::Raycast(rigidbody->Position() + kUp * kAnkleHeight, forward, ladderRayDistance, ladderLayerMask);
    if (!_onLadder) {
        if (ladder && _isGrounded) Grab(*ladder);
    } else if (!ladder) {
        Drop();
        Nudge((kUp + forward * 2.0f) * Standoff());
    } else {
        if (IsSteppingOffAtBottom()) {
            Drop();
            Nudge(-forward * (ladderPadding + kStepBack));
        }
        _ladderTransform = ladder->collider->transform;
        _ladderNormal = ladder->normal;
    }
}

bool HumanController::IsSteppingOffAtBottom() const {
    constexpr float kReach = 0.1f;
    // From the ankles: the feet may rest a hair inside the floor, and a ray does not see what it starts in.
    return Dot(_moveInputVector, transform.Forward()) < 0 &&
           Physics::Raycast(rigidbody->Position() + kUp * kAnkleHeight, kDown, kAnkleHeight + kReach);
}

void HumanController::Grab(const RaycastHit& ladder) {
    constexpr float kDegenerate = 0.001f;
    _ladderTransform = ladder.collider->transform;
    _ladderNormal = SqrLength(ladder.normal) > kDegenerate ? ladder.normal : _ladderTransform->Forward();
    SetOnLadder(true);
    ShowLegEffect(false);
    Nudge(_ladderTransform->Position() + _ladderNormal * Standoff() - rigidbody->Position());
}

void HumanController::Climb() {
    rigidbody->SetVelocity(kUp * _climbInput * climbSpeed);
    TurnTowards(-_ladderNormal);
    if (_jumpRequested) JumpOffLadder();
}

void HumanController::JumpOffLadder() {
    constexpr float kUpwardShare = 0.5f;
    SetOnLadder(false);
    rigidbody->SetVelocity(Normalized(_ladderNormal + transform.Up() * kUpwardShare) * _jumpUpSpeed);
    _animator->SetJump(true);
    ShowLegEffect(false);
    _jumpRequested = false;
    // The ground was last probed at the ladder's foot; left standing, that would let it grab again in mid-air.
    _isGrounded = false;
}

void HumanController::Drop() {
    SetOnLadder(false);
    _ladderTransform = nullptr;
    _ladderNormal = kForward;
    rigidbody->SetVelocity(kZero);
    ShowLegEffect(true);
}

void HumanController::SetOnLadder(bool onLadder) {
    _onLadder = onLadder;
    rigidbody->useGravity = !onLadder;
    _capsule->SetTrigger(onLadder);
    _animator->SetClimb(onLadder);
}

void HumanController::Nudge(Vec3 offset) {
    constexpr float kRate = 10;
    rigidbody->MovePosition(rigidbody->Position() + offset * Clamp01(kRate * Time::kFixedStep));
}

}  // namespace Game
