#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/MiniGame/Mode.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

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
    velocity += std::exchange(_internalVelocityAdd, kZero);
}

void CharacterKC::Run(Vec3& velocity, float deltaTime) {
    numJump = 0;
    const Vec3 alongGround =
        Normalized(Cross(motor->GroundingStatus().groundNormal, Cross(_moveInputVector, motor->CharacterUp())));
    const Vec3 target = alongGround * Length(_moveInputVector) * stableMoveSpeedMax;
    velocity = Lerp(velocity, target, SmoothingFactor(_stableMoveSharpness, deltaTime));
}

void CharacterKC::SteerInAir(Vec3& velocity, float deltaTime) const {
    if (_moveInputVector == kZero) return;
    const Vec3 up = motor->CharacterUp();
    const Vec3 planar = ProjectOnPlane(velocity, up);
    Vec3 added = ClampLength(planar + _moveInputVector * _airAccelerationSpeed * deltaTime, airMoveSpeedMax) - planar;

    // Air control must not carry the body up a slope that is too steep to stand on.
    const GroundingReport& ground = motor->GroundingStatus();
    if (ground.foundAnyGround && Dot(velocity + added, added) > 0) {
        added = ProjectOnPlane(added, Normalized(Cross(Cross(up, ground.groundNormal), up)));
    }
    velocity += added;
}

void CharacterKC::Fall(Vec3& velocity, float deltaTime) {
    constexpr float kGooseWeight = 1.3f;
    const Mode mode = ActiveMode();
    if (velocity.y < 0 && mode == Mode::Goosed) {
        _animator->SetFlying(true);
        _attack->isReady = false;
    }
    if (velocity.y < 0 && mode == Mode::Deer) _animator->SetJumping(true);

    velocity += gravity * (mode == Mode::Goosed && !isFlying ? kGooseWeight : 1) * deltaTime;
    velocity /= 1 + _airDrag * deltaTime;
}

void CharacterKC::OnLanded() {
    const Mode mode = ActiveMode();
    _animator->SetJumping(false);
    isFlying = false;
    if (HasFlyJump(mode)) {
        _animator->SetFlying(false);
        if (_character->isPlayer) _sfx->StopFly();
    }
    if (mode == Mode::Goosed && _character->isPlayer) {
        if (const auto goose = FindHook<IGooseMode>()) goose->PlayFXLand(transform.Position());
    }
    if (mode == Mode::FrogJump) {
        const auto frog = FindHook<IFrogMode>();
        if (frog && _character->isPlayer) frog->PlayVFXJump(transform.Position() + kUp);
        _animator->SetJumpingDouble(false);
    }
    _attack->isReady = true;
}

void CharacterKC::AddVelocity(Vec3 velocity) {
    if (stateCurrent() == State::Default) _internalVelocityAdd += velocity;
}

}  // namespace Game
