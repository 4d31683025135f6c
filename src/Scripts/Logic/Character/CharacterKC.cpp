/*
 * Steers a body through the callbacks of its motor. Rotation, velocity and the checks before a
 * step branch on the state machine's current state, and a change of state runs OnStateChanged,
 * which brings the animation flags and the motor's solving into line. Halt and LetGo end a special
 * state from outside, and TakeOver carries the motion of one body over to another.
 */
#include "Scripts/Logic/Character/CharacterKC.h"

#include "Scripts/Factory/FactoryPrefab.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterAttack.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/Ladder/Rope.h"
#include "engine/tween/Tween.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

CharacterKC::CharacterKC() {
    for (const State state : {State::Default, State::Climbing, State::Grapple, State::Swing, State::WallClimb}) {
        _stateMachine.AddState(state);
    }
}

void CharacterKC::OnCreate() {
    _character = object.Get<Character>();
    _animator = object.Get<CharacterAnimator>();
    _sfx = object.Get<CharacterSfx>();
    _attack = object.Get<CharacterAttack>();
    // Subscribed before the first state is set, so that this change is heard too, and after the
    // animator is fetched, because the handler uses it. The motor gets its controller last, when
    // the fields are filled.
    _stateMachine.EventStateChanged.Add(this, [this](auto&) { OnStateChanged(); });
    SetStateCurrent(State::Default);
    motor->controller = this;
}

void CharacterKC::OnStateChanged() {
    const State state = stateCurrent();
    if (state == State::Default || state == State::Swing) _animator->SetClimbing(false);
    if (state == State::Climbing) _animator->SetClimbing(true);
    if (state == State::Default || state == State::WallClimb) _animator->SetClimbWall(state == State::WallClimb);
    // A ladder turns off both collisions and grounding, a wall just grounding. Both are assigned
    // on every change, so no state inherits the settings of the one before.
    motor->solveMovementCollisions = state != State::Climbing;
    motor->solveGrounding = state != State::Climbing && state != State::WallClimb;

    // Only a press made on the wall or the rope jumps off it.
    if (state == State::WallClimb || state == State::Swing) _jumpRequested = false;
    ReleaseRope();
}

void CharacterKC::Halt() {
    LetGo();
    // Cleared here as well, because LetGo returns early in the Default state and leaves the
    // velocity alone.
    motor->baseVelocity = _internalVelocityAdd = kZero;
    _jumpBounceTime = 0;
}

void CharacterKC::LetGo() {
    if (stateCurrent() == State::Default) return;
    // The rope is marked free and rop emptied before the state changes, since that change calls
    // ReleaseRope.
    if (const Ref<Rope> rope = std::exchange(rop, {})) rope->isBeingUsed = false;
    motor->baseVelocity = kZero;
    _moveInputVector = kZero;
    SetStateCurrent(State::Default);
}

// Continues the motion of another body in this one. The other lets go first, so a climber or
// swinger hands over no speed and no input, while a body in the Default state keeps both.
void CharacterKC::TakeOver(CharacterKC& other) {
    other.LetGo();
    // Not by the motor's report, which lags a step behind a jump and is stale in a body that has just taken over.
    const bool isAirborne = other._jumpConsumed || other._timeSinceLastAbleToJump > 0;
    motor->SetPosition(other.motor->TransientPosition());
    // A motor that is switched off counts as standing still. Peak height is v²/2g, so four times
    // the gravity needs twice the upward speed: 10 under gravity 10 becomes 20 under gravity 40,
    // and both peak at 5.
    motor->baseVelocity = other.motor->Enabled() ? other.motor->Velocity() : kZero;
    // A jump peaks at the height that it would have, whatever this body's gravity.
    if (isAirborne) motor->baseVelocity.y *= std::sqrt(Length(gravity) / Length(other.gravity));

    _moveInputVector = other._moveInputVector;
    _jumpBounceTime = other._jumpBounceTime;
    _jumpConsumed = other._jumpConsumed;
    // Taken out of the other body, so that one press cannot cause a jump in both.
    _jumpRequested = std::exchange(other._jumpRequested, false);
    _jumpTimeSinceRequested = other._jumpTimeSinceRequested;
    _timeSinceLastAbleToJump = other._timeSinceLastAbleToJump;
    _animator->SetJumping(isAirborne);
}

void CharacterKC::BeforeCharacterUpdate(float /*deltaTime*/) {
    switch (stateCurrent()) {
        case State::Default: return LookForClimb();
        case State::Climbing: return CheckLadderEnds();
        case State::WallClimb: return CheckWallEnds();
        default: return;
    }
}

void CharacterKC::PostGroundingUpdate(float /*deltaTime*/) {
    // Compares this step with the last, so a landing is reported once and not for as long as the
    // body stands.
    if (IsStable() && !motor->LastGroundingStatus().isStableOnGround) OnLanded();
}

// The ladder turn has a fixed speed: a step of 0.02 seconds turns at most 0.2 radians. The wall
// turn covers a share of what remains, 0.24 in the same step, so it slows towards the end. Both
// directions are flattened to keep the body upright. Swing and Grapple leave the rotation as it
// is.
void CharacterKC::UpdateRotation(Quat& rotation, float deltaTime) {
    constexpr float kLadderTurnSpeed = 10;  // radians per second
    constexpr float kWallTurnRate = 12;
    if (stateCurrent() == State::Default) {
        TurnFreely(rotation, deltaTime);
    } else if (stateCurrent() == State::Climbing) {
        const Vec3 forward =
            RotateTowards(motor->CharacterForward(), _ladderClimbDirection, kLadderTurnSpeed * deltaTime);
        rotation = LookRotation(Flat(forward));
    } else if (stateCurrent() == State::WallClimb) {
        rotation = Slerp(rotation, LookRotation(Flat(-_wallNormal)), kWallTurnRate * deltaTime);
    }
}

void CharacterKC::UpdateVelocity(Vec3& velocity, float deltaTime) {
    constexpr float kGrappleGravityShare = 0.2f;
    // Leaving this early also stops the bounce timer, which goes on from the same value once
    // control returns.
    if (_isControlLocked) return;
    if (_jumpBounceTime > 0) _jumpBounceTime -= deltaTime;

    switch (stateCurrent()) {
        case State::Default: return MoveFreely(velocity, deltaTime);
        case State::Climbing: return ClimbLadder(velocity, deltaTime);
        case State::Swing: return Swing(velocity, deltaTime);
        case State::WallClimb: return ClimbWall(velocity, deltaTime);
        case State::Grapple:
            // Grappling takes no steering here; off stable ground the body just sinks with a fifth
            // of gravity.
            if (!IsStable()) velocity += gravity * kGrappleGravityShare * deltaTime;
    }
}

bool CharacterKC::IsColliderValidForCollisions(Collider& collider) {
    return std::ranges::none_of(_ignoredColliders, [&](const Ref<Collider>& ignored) { return ignored == &collider; });
}

void CharacterKC::OnUpdate() {
    if (!IsStable() || stateCurrent() == State::Grapple || stateCurrent() == State::Swing) return;
    const float forwardSpeed = transform.PointToLocal(transform.Position() + motor->Velocity()).z;
    // Maps the range from minus to plus the top speed onto -1 to 1. With a top speed of 10,
    // standing gives 0.5 and so 0, and 5 forward gives 0.75 and so 0.5.
    _animator->SetVelocityZ(2 * InverseLerp(-stableMoveSpeedMax, stableMoveSpeedMax, forwardSpeed) - 1);
    if (_moveInputVector.x != 0) _animator->SetVelocityZ(1);
}

void CharacterKC::ActivePrince(const Transform& target) {
    constexpr float kPuffTime = 1;
    constexpr float kFieldOfView = 70;
    Create(FactoryPrefab::boomPrinceFX(), transform.Position(), kNoRotation, object);
    // The facing is worked out now and stored, so the delayed callback needs no reference to the
    // target.
    AfterRealTime(this, kPuffTime, [this, facing = LookRotation(Flat(target.Position()))] {
        SceneObject& princess =
            Create(FactoryPrefab::Asset().princessPref(), transform.Position(), facing, object.Parent());
        if (const auto cameras = CameraManager::INSTANCE()) {
            cameras->cameraThirdPerson->SetTarget(princess.transform);
            cameras->_freeLook->fieldOfView = kFieldOfView;
        }
        Create(FactoryPrefab::contiFx(), princess.transform.Position() + kUp);
        // The new object hangs under this one's parent, so it stays visible when this body is
        // switched off.
        object.SetActive(false);
    });
}

}  // namespace Game
