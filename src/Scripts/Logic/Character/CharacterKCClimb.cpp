/*
 * Finds ladders and walls by raycast and carries the body up them in three stages: Enter pulls it
 * to the surface, Middle follows the stick, Exit lifts it over the top. `LookForClimb` opens a
 * climb and records the surface in fields that the later steps read. `CheckLadderEnds` and
 * `CheckWallEnds` judge the middle stage, and either go on to Exit or drop to `State::Default`.
 * `ClimbLadder` and `ClimbWall` do the moving and close the other two stages.
 */
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Ladder/Ladder.h"
#include "engine/physics/Physics.h"

namespace Game {
namespace {

// Distances in metres, rates per second.
constexpr float kLadderReach = 0.1f;  // beyond the capsule
constexpr float kLadderGripped = 0.01f;
constexpr float kLadderTopOvershoot = 0.1f;
constexpr float kLadderTopReached = 0.1f;

// `TryWall` finds a wall with this reach and `CheckWallEnds` keeps hold with it, so it must exceed
// `_wallStickOffset`: a body held 0.4 m off is still within 0.6 m.
constexpr float kWallReach = 0.6f;
constexpr float kLeastWallInput = 0.1f;
constexpr float kLeastPushIntoWall = 0.2f;
constexpr float kWallFootReach = 0.25f;
constexpr float kWallSnapRate = 15;
constexpr float kWallSharpness = 12;
constexpr float kWallJumpOffSpeed = 5;
constexpr float kLedgeClearance = 0.5f;  // beyond the capsule, upwards and inwards
constexpr float kLedgeRate = 8;
constexpr float kLedgeReached = 0.05f;

}  // namespace

void CharacterKC::LookForClimb() {
    const float reach = motor->Capsule().radius + kLadderReach;
    if (const auto hit =
            Physics::Raycast(motor->TransientPosition(), motor->CharacterForward(), reach, _layerMaskLadder)) {
        const Ref<Ladder> ladder = hit->collider->object.Get<Ladder>();
        if (!ladder) return;
        TryLadder(ladder, hit->point, hit->normal);
    }
    if (!IsStable()) TryWall();
}

void CharacterKC::TryLadder(Ref<Ladder> ladder, Vec3 point, Vec3 normal) {
    _ladder = ladder;
    _ladderClimbDirection = Flat(-normal);
    // Kept in the ladder's own space, so the grip goes along if the ladder moves or turns.
    _ladderClimbLocalPoint = ladder->transform.PointToLocal(point + normal * _ladderClimbPadding);
    // The fields above are set even when the climb is refused. A stick pointing sideways or away,
    // at 90° or more, refuses it.
    if (_moveInputVector == kZero || Angle(_moveInputVector, _ladderClimbDirection) >= 90) return;
    _stateClimb = StateClimb::Enter;
    SetStateCurrent(State::Climbing);
}

void CharacterKC::TryWall() {
    if (Length(_moveInputVector) <= kLeastWallInput) return;
    const auto hit =
        Physics::Raycast(motor->TransientPosition(), motor->CharacterForward(), kWallReach, _layerMaskWall);
    if (!hit || Dot(_moveInputVector, -hit->normal) <= kLeastPushIntoWall) return;
    _wallNormal = hit->normal;
    _wallPoint = hit->point;
    _wallUp = motor->CharacterUp();
    _wallRight = Normalized(Cross(_wallUp, _wallNormal));
    _stateWallClimb = StateWallClimb::Enter;
    SetStateCurrent(State::WallClimb);
    motor->ForceUnground();
}

void CharacterKC::CheckLadderEnds() {
    if (!_ladder) return SetStateCurrent(State::Default);
    if (_stateClimb != StateClimb::Middle) return;
    const float height = _ladder->transform.PointToLocal(motor->TransientPosition()).y;
    _animator->SetClimbY(height);
    if (height <= 0) {
        SetStateCurrent(State::Default);
    } else if (height > _ladder->height) {
        _stateClimb = StateClimb::Exit;
        _animator->SetJumping(false);
        _animator->SetClimbing(false);
    }
}

void CharacterKC::CheckWallEnds() {
    if (_stateWallClimb != StateWallClimb::Middle) return;
    const Vec3 feet = motor->TransientPosition();
    // The ray starts on the body's own capsule, which must not count as ground.
    if (Physics::Raycast(feet, kDown, kWallFootReach, LayerMask::All().Without(object.layer))) {
        return SetStateCurrent(State::Default);
    }

    const auto wallAt = [&](Vec3 point) { return Physics::Raycast(point, -_wallNormal, kWallReach, _layerMaskWall); };
    ledgePoint = kZero;
    // No wall at the feet means that the body has left it. A wall there but none
    // `_wallCheckDistance` higher means that the top is near: with a wall 3 m high and the feet at
    // 2.5 m, the probe at 3.1 m misses and Exit starts.
    if (!wallAt(feet)) {
        SetStateCurrent(State::Default);
    } else if (!wallAt(feet + motor->CharacterUp() * _wallCheckDistance)) {
        ledgePoint = feet;
        _stateWallClimb = StateWallClimb::Exit;
    }
}

float CharacterKC::Approach(Vec3 target, float share) {
    // The distance is measured before the move: with a share of 0.3, a gap of 0.2 m is returned as
    // 0.2 while 0.06 m is asked of the motor.
    const Vec3 position = motor->TransientPosition();
    motor->MoveCharacter(Lerp(position, target, share));
    return Distance(position, target);
}

void CharacterKC::ClimbLadder(Vec3& velocity, float deltaTime) {
    const Transform& ladder = _ladder->transform;
    velocity = kZero;
    if (std::exchange(_jumpRequested, false)) {
        velocity = -ladder.Forward() * stableMoveSpeedMax;
        _animator->SetJumping(true);
        SetStateCurrent(State::Default);
    } else if (_stateClimb == StateClimb::Enter) {
        Vec3 grip = ladder.PointToWorld(_ladderClimbLocalPoint);
        grip.y = std::clamp(motor->TransientPosition().y, ladder.Position().y, ladder.Position().y + _ladder->height);
        if (Approach(grip, _ladderEnterSpeed * deltaTime) < kLadderGripped) _stateClimb = StateClimb::Middle;
    } else if (_stateClimb == StateClimb::Middle) {
        // The stick's part along the body's facing: positive climbs, negative descends.
        const float push = transform.PointToLocal(transform.Position() + _moveInputVector).z;
        velocity = kUp * push * _ladderClimbSpeed * SmoothingFactor(_stableMoveSharpness, deltaTime);
    } else {
        _ladderClimbLocalPoint.y = _ladder->height;
        // The grip stands `_ladderClimbPadding` in front of the face, so this ends 0.1 m behind
        // it, over the top.
        const Vec3 top = ladder.PointToWorld(_ladderClimbLocalPoint) +
                         _ladderClimbDirection * (_ladderClimbPadding + kLadderTopOvershoot);
        if (Approach(top, _ladderExitSpeed * deltaTime) < kLadderTopReached) SetStateCurrent(State::Default);
    }
}

void CharacterKC::ClimbWall(Vec3& velocity, float deltaTime) {
    velocity = kZero;
    if (std::exchange(_jumpRequested, false)) {
        velocity = motor->CharacterUp() * jumpUpSpeed + _wallNormal * kWallJumpOffSpeed;
        SetStateCurrent(State::Default);
    } else if (_stateWallClimb == StateWallClimb::Enter) {
        Approach(_wallPoint + _wallNormal * _wallStickOffset, kWallSnapRate * deltaTime);
        // One step of approach is enough to go on; unlike on the ladder, nothing waits for the
        // body to arrive.
        _stateWallClimb = StateWallClimb::Middle;
    } else if (_stateWallClimb == StateWallClimb::Middle) {
        // The stick is read in world axes, so pushing into a wall climbs it only when the wall faces +x.
        const Vec3 input = _moveInputVector;
        _animator->SetClimbY(input.z);
        _animator->SetClimbX(-input.x);
        // With an upright body and a wall normal of (1, 0, 0), `_wallRight` is (0, 0, -1) and a
        // stick of (-1, 0, 0) gives straight up. The projection keeps the body from pushing into a
        // leaning wall or drifting off it.
        const Vec3 direction = ProjectOnPlane(_wallRight * -input.z - _wallUp * input.x, _wallNormal);
        velocity = direction * _wallClimbSpeed * SmoothingFactor(kWallSharpness, deltaTime);
    } else {
        const float radius = motor->Capsule().radius;
        // For a radius of 0.4 m this is 0.9 m up and 0.9 m inwards from the ledge point.
        const Vec3 top = ledgePoint + kUp * kLedgeClearance + motor->CharacterUp() * radius -
                         _wallNormal * (radius + kLedgeClearance);
        if (Approach(top, kLedgeRate * deltaTime) < kLedgeReached) SetStateCurrent(State::Default);
    }
}

}  // namespace Game
