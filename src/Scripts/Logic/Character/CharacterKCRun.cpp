/*
 * Drives free movement: turning, running, steering and falling in the air, and the tidying up on
 * landing. `MoveFreely` sets the order of a step: ground or air movement first, then the jumps and
 * the jetpack, then velocity added from outside. `Run` clears the jump count that the jump checks
 * read, and `OnLanded` undoes poses, the flying flag and the attack block that the jumps and
 * `Fall` set.
 */
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/MiniGame/ModeRules.h"

namespace Game {

void CharacterKC::TurnFreely(Quat& rotation, float deltaTime) {
    if (_lookInputVector != kZero && _orientationSharpness > 0) {
        const float share = SmoothingFactor(_orientationSharpness, deltaTime);
        rotation =
            LookRotation(Normalized(Slerp(motor->CharacterForward(), _lookInputVector, share)), motor->CharacterUp());
    }

    const Vec3 up = rotation * kUp;
    const float share = SmoothingFactor(_orientationBonusSharpness, deltaTime);
    if (_orientationBonusMethod == OrientationBonusMethod::TowardsGroundSlopeAndGravity && IsStable()) {
        // Leans about the capsule's bottom sphere, which therefore stays on the ground.
        const float radius = motor->Capsule().radius;
        const Vec3 pivot = motor->TransientPosition() + up * radius;
        rotation =
            FromToRotation(up, Slerp(motor->CharacterUp(), motor->GroundingStatus().groundNormal, share)) * rotation;
        motor->SetTransientPosition(pivot + rotation * kDown * radius);
    } else {
        const Vec3 upright = _orientationBonusMethod == OrientationBonusMethod::None ? kUp : -Normalized(gravity);
        rotation = FromToRotation(up, Slerp(up, upright, share)) * rotation;
    }
}

void CharacterKC::MoveFreely(Vec3& velocity, float deltaTime) {
    // In a straight flight, requests and added velocity stay stored; thus the kick of `StopSwing`
    // comes only after it.
    if (_jumpBounceTime > 0) return;
    if (IsStable()) {
        Run(velocity, deltaTime);
    } else {
        SteerInAir(velocity, deltaTime);
        Fall(velocity, deltaTime);
    }
    HandleJumps(velocity, deltaTime);
    HandleFlyJump(velocity);
    HandleJetpack(velocity, deltaTime);
    // Last, because `Launch` would strip the vertical part of anything added before it.
    velocity += std::exchange(_internalVelocityAdd, kZero);
}

void CharacterKC::Run(Vec3& velocity, float deltaTime) {
    numJump = 0;
    // The double cross product lays the stick along the ground without turning its heading. Its
    // length is put back below, so a slope does not change the speed: half stick aims for 2.25 m/s
    // on the flat and uphill alike.
    const Vec3 alongGround =
        Normalized(Cross(motor->GroundingStatus().groundNormal, Cross(_moveInputVector, motor->CharacterUp())));
    const Vec3 target = alongGround * Length(_moveInputVector) * stableMoveSpeedMax;
    velocity = Lerp(velocity, target, SmoothingFactor(_stableMoveSharpness, deltaTime));
}

void CharacterKC::SteerInAir(Vec3& velocity, float deltaTime) const {
    if (_moveInputVector == kZero) return;
    const Vec3 up = motor->CharacterUp();
    const Vec3 planar = ProjectOnPlane(velocity, up);
    // At a step of 0.02 s the gain is 20 m/s, so full stick reaches 4.5 m/s at once: from 3 m/s
    // ahead, 1.5 is added. Faster flight is cut to the limit, but only while the stick is moved.
    Vec3 added = ClampLength(planar + _moveInputVector * _airAccelerationSpeed * deltaTime, airMoveSpeedMax) - planar;

    // Air control must not carry the body up a slope that is too steep to stand on.
    const GroundingReport& ground = motor->GroundingStatus();
    if (ground.foundAnyGround && Dot(velocity + added, added) > 0) {
        // The plane's normal is the flat part of the ground's: for (-0.7, 0.7, 0) that points
        // along -x, and (1.5, 0, 1) becomes (0, 0, 1).
        added = ProjectOnPlane(added, Normalized(Cross(Cross(up, ground.groundNormal), up)));
    }
    velocity += added;
}

void CharacterKC::Fall(Vec3& velocity, float deltaTime) {
    const ModeRules& rules = ActiveRules();
    if (velocity.y < 0 && rules.flapsWhenFalling) {
        _animator->SetFlying(true);
        _attack->isReady = false;
    }
    if (velocity.y < 0 && rules.jumpPoseWhenFalling) _animator->SetJumping(true);

    velocity += gravity * (isFlying ? 1 : rules.weight) * deltaTime;
    // Dividing, unlike subtracting, cannot turn the velocity round, however long the step.
    velocity /= 1 + _airDrag * deltaTime;
}

void CharacterKC::OnLanded() {
    const ModeRules& rules = ActiveRules();
    _animator->SetJumping(false);
    isFlying = false;
    if (rules.flyJump) {
        _animator->SetFlying(false);
        if (_character->isPlayer) _sfx->StopFly();
    }
    if (rules.chargedJump) _animator->SetJumpingDouble(false);
    if (rules.landingEffect && _character->isPlayer) PlayLandingEffect();
    _attack->isReady = true;
}

void CharacterKC::PlayLandingEffect() const {
    const Vec3 feet = transform.Position();
    if (const auto goose = FindHook<IGooseMode>()) goose->PlayFXLand(feet);
    if (const auto frog = FindHook<IFrogMode>()) frog->PlayVFXJump(feet + kUp);
}

void CharacterKC::AddVelocity(Vec3 velocity) {
    if (stateCurrent() == State::Default) _internalVelocityAdd += velocity;
}

}  // namespace Game
