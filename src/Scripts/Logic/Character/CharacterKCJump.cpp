/*
 * Gives the body its upward and thrown speeds: plain, charged and fly jumps, the jetpack and the
 * bounce. In free movement `HandleJumps`, `HandleFlyJump` and `HandleJetpack` run in that order on
 * one velocity. `AfterCharacterUpdate` then settles what the next step may do, by expiring old
 * presses and timing how long the body has been off the ground. `JumpBounce` stands apart: it
 * writes the motor's velocity itself, and the others wait while `_jumpBounceTime` lasts.
 */
#include "Scripts/Event/Events.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"
#include "engine/tween/Tween.h"

namespace Game {
namespace {

constexpr float kJumpLockout = 0.2f;
constexpr int kMostJumps = 2;
constexpr float kWeakestHoldJump = 4;
// A fly jump's speeds as shares of a plain jump's.
constexpr float kFlyLift = 2;
constexpr float kFlyThrust = 0.5f;
constexpr float kBounceTime = 0.5f;

}  // namespace

bool CharacterKC::StandsWhereItMayJump() const {
    return _jumpAllowedWhenSliding ? motor->GroundingStatus().foundAnyGround : IsStable();
}

// Under the double jump rule only the count matters, so a body that walked off an edge still has
// two jumps. Otherwise one is allowed, on the ground or within the grace time after leaving it.
bool CharacterKC::MayJump() const {
    if (isX) return false;
    if (ActiveRules().doubleJump) return numJump < kMostJumps;
    return !_jumpConsumed && (StandsWhereItMayJump() || _timeSinceLastAbleToJump <= _jumpPostGroundingGraceTime);
}

void CharacterKC::HandleJumps(Vec3& velocity, float deltaTime) {
    _jumpedThisFrame = false;
    _jumpTimeSinceRequested += deltaTime;
    if (UsesHoldJump()) {
        if (_jumpUpRequested && IsStable()) HoldJump(velocity);
    } else if (_jumpRequested) {
        _attack->isReady = false;
        // A refused press stays requested: one made 0.3 s before landing can still jump, being
        // within the 0.5 s grace.
        if (MayJump()) Jump(velocity);
    }
}

/// Leaves the ground with `push` in place of the vertical speed.
void CharacterKC::Launch(Vec3& velocity, Vec3 push) {
    motor->ForceUnground();
    // A fall does not weaken the jump: (3, -6, 0) with a push of (0, 11, 0) gives (3, 11, 0).
    velocity += push - Project(velocity, motor->CharacterUp());
}

void CharacterKC::MarkJumped() {
    _animator->SetJumping(true);
    _jumpConsumed = true;
    // Keeps `AfterCharacterUpdate` from allowing another jump in the same step, should the ground
    // still be reported.
    _jumpedThisFrame = true;
}

void CharacterKC::Jump(Vec3& velocity) {
    if (++numJump == kMostJumps) _animator->SetJumpingDouble(true);
    isX = true;
    AfterRealTime(this, kJumpLockout, [this] { isX = false; });

    const GroundingReport& ground = motor->GroundingStatus();
    // On ground too steep to stand on, the jump goes off along its normal, away from the slope.
    const Vec3 direction =
        ground.foundAnyGround && !ground.isStableOnGround ? ground.groundNormal : motor->CharacterUp();
    Launch(velocity, direction * jumpUpSpeed * jumpUpSpeedMultiple + _moveInputVector * _jumpScalableForwardSpeed);
    _jumpRequested = false;
    MarkJumped();
    _sfx->PlayJump();
}

void CharacterKC::HoldJump(Vec3& velocity) {
    // The floor of 4 m/s holds up to a charge of about 0.36: 0.2 gives 4, not 2.2, while 0.5 gives
    // 5.5.
    const float lift = std::max(_jumpUpSpeedHold * holdTime, kWeakestHoldJump) * jumpUpSpeedMultiple;
    Launch(velocity,
           motor->CharacterUp() * lift + motor->CharacterForward() * _jumpScalableForwardSpeedHold * holdTime);
    _jumpUpRequested = false;
    MarkJumped();
    _sfx->PlayJump();
}

void CharacterKC::HandleFlyJump(Vec3& velocity) {
    if (!_skillRequest || !IsStable() || !isReadySkill || !ActiveRules().flyJump) return;
    if (_character->isPlayer) {
        _sfx->PlayFly();
        EventBus<Event_Player_Skill>::Post(Event_Player_Skill(_SkillTimeCountDown));
    }
    isFlying = true;
    isReadySkill = false;
    After(this, _SkillTimeCountDown, [this] { ResetSkillRequest(); });
    _animator->SetFlying(true);
    _attack->isReady = false;
    Launch(velocity, motor->CharacterUp() * kFlyLift * jumpUpSpeed * jumpUpSpeedMultiple +
                         motor->CharacterForward() * kFlyThrust * _jumpScalableForwardSpeed);
    _skillRequest = false;
}

void CharacterKC::HandleJetpack(Vec3& velocity, float deltaTime) {
    if (jetPackEnable && jetPackFuel > 0) {
        const Vec3 up = motor->CharacterUp();
        if (IsStable()) Launch(velocity, up * jumpUpSpeed * _jetpackJumpMagnitude);
        motor->ForceUnground();
        _jetPackRefueling = false;
        // Draws the vertical speed towards `_jetpackPower`: at 10 m/s up, a step of 0.02 s adds
        // (30 - 10) × 0.02 = 0.4 m/s.
        velocity += (up * _jetpackPower - Project(velocity, up)) * deltaTime;
        _animator->SetVelocityZ(0);
        jetPackFuel -= deltaTime / _jetpackDuration;
    } else if (_jetPackRefueling) {
        jetPackFuel = Clamp01(jetPackFuel + deltaTime / _jetpackRefuelDuration);
    } else if (IsStable()) {
        // Refilling starts only on stable ground, but then goes on in the air until the next
        // thrust.
        _jetPackRefueling = true;
    }
}

void CharacterKC::AfterCharacterUpdate(float deltaTime) {
    if (stateCurrent() != State::Default) return;
    if (_jumpTimeSinceRequested > _jumpPreGroundingGraceTime) _jumpRequested = false;
    if (StandsWhereItMayJump()) {
        if (!_jumpedThisFrame) _jumpConsumed = false;
        _timeSinceLastAbleToJump = 0;
    } else {
        _timeSinceLastAbleToJump += deltaTime;
    }
}

void CharacterKC::JumpBounce(Vec3 source, float horizontalForce, float upwardForce, Vec3 overrideDirection) {
    _jumpBounceTime = kBounceTime;
    _moveInputVector = kZero;
    const Vec3 up = motor->CharacterUp();
    const Vec3 given = Normalized(overrideDirection);
    const Vec3 away = given != kZero ? given : Normalized(motor->TransientPosition() - source);
    motor->ForceUnground();
    motor->baseVelocity = Normalized(ProjectOnPlane(away, up)) * horizontalForce + up * upwardForce;
    _jumpRequested = false;
    MarkJumped();
}

}  // namespace Game
