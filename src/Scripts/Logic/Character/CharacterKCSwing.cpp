/*
 * Swings the body as a pendulum on a rope and lets it fly off. `StartSwing` takes the rope,
 * `Swing` works out each step's velocity and puts the body back on the arc, and `StopSwing` throws
 * it forward. A change of state passes through `ReleaseRope`, which frees the rope after a rest.
 * The remaining code ties the rope's points to the limbs and fills the points of a drawn line.
 */
#include "Scripts/Logic/Character/CharacterAnimator.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "Scripts/Logic/Character/CharacterSfx.h"
#include "Scripts/Logic/Ladder/Rope.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"

namespace Game {
namespace {

constexpr float kWidestSwing = 60;
/// Below this squared speed the body keeps its facing wish.
constexpr float kLeastSqrSpeed = 0.1f;
/// Seconds of straight flight off the rope; the kick comes after them.
constexpr float kReleaseFlight = 0.35f;
constexpr float kReleaseKickForward = 4;
constexpr float kReleaseKickUp = 2;
/// Keeps the body from catching the rope that it has just left.
constexpr float kRopeRest = 1.5f;

template <class PointAt>
void DrawSegment(LineRenderer& line, int segmentIndex, int resolution, PointAt pointAt) {
    // With a resolution of 20, segment 1 fills points 20 to 39, which `line` must already have.
    // The parameter runs from 0 to 1 inclusive, so both ends are drawn only with 2 points or more.
    for (int i = 0; i < resolution; ++i) {
        line.points.at(i + segmentIndex * resolution) = pointAt(InverseLerp(0, resolution - 1.0f, i));
    }
}

void Pin(const Ref<Transform>& ropePoint, const Ref<Transform>& limb) {
    if (ropePoint && limb) ropePoint->SetPosition(limb->Position());
}

}  // namespace

void CharacterKC::StartSwing(Vec3 anchorPoint, Ref<Rope> rope) {
    _sfx->PlaySwing();
    _anchorPoint = anchorPoint;
    // Comes before `rop` and the swinging pose are set, since the change of state clears both.
    SetStateCurrent(State::Swing);
    _animator->SetVelocityZ(0);
    _animator->SetSwinging(true);
    rop = rope;
    if (!_monkeySkin) _monkeySkin = object.GetInChildren<RopeGrip>();
}

void CharacterKC::StopSwing() {
    _animator->SetJumping(true);
    // Leaves one jump for the air under the double jump rule.
    numJump = 1;
    _jumpBounceTime = kReleaseFlight;
    _internalVelocityAdd = motor->baseVelocity + motor->CharacterForward() * kReleaseKickForward + kUp * kReleaseKickUp;
    SetStateCurrent(State::Default);
    motor->ForceUnground();
}

/// Every change of state comes here, so no way out of a swing leaves the rope taken.
void CharacterKC::ReleaseRope() {
    const Ref<Rope> rope = std::exchange(rop, {});
    _animator->SetSwinging(false);
    if (rope) AfterRealTime(rope, kRopeRest, [rope] { rope->isBeingUsed = false; });
}

void CharacterKC::Swing(Vec3& velocity, float deltaTime) {
    if (!rop) return SetStateCurrent(State::Default);
    // Read before the jump is handled, as `StopSwing` empties `rop`; the rest of that step still
    // follows the arc.
    const float radius = rop->RadiusSwing;
    if (std::exchange(_jumpRequested, false)) StopSwing();

    const Vec3 position = motor->TransientPosition();
    const Vec3 outwards = Normalized(position - _anchorPoint);
    velocity += gravity * deltaTime;
    if (_moveInputVector.x != 0) {
        const Vec3 tangent = Normalized(Cross(motor->CharacterRight(), outwards));
        velocity += tangent * Dot(_moveInputVector, tangent) * stableMoveSpeedMax * deltaTime;
    }
    if (Angle(outwards, kDown) > kWidestSwing) {
        const Vec3 sideways = Normalized(Flat(outwards));
        // Only speed further outwards is removed; the body may still swing back.
        if (Dot(velocity, sideways) > 0) velocity = ProjectOnPlane(velocity, sideways);
    }
    velocity = ProjectOnPlane(velocity, outwards);

    // Moving along the tangent would lengthen the rope: from 3 m straight below the anchor, 4 m/s
    // sideways for 0.02 s ends about 3.001 m away, and is pulled back to 3.
    motor->MoveCharacter(_anchorPoint + Normalized(position + velocity * deltaTime - _anchorPoint) * radius);
    if (SqrLength(velocity) > kLeastSqrSpeed) _lookInputVector = Normalized(velocity);
}

void CharacterKC::OnLateUpdate() {
    if (!rop || !_monkeySkin) return;
    Pin(rop->HandRTF, _monkeySkin->HandR);
    Pin(rop->HandLTF, _monkeySkin->HandL);
    Pin(rop->LegTF, _monkeySkin->Leg);
}

Vec3 CharacterKC::GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // At `t` = 0.5 the weights are 0.25, 0.5 and 0.25, so the curve bends towards `p1` without, in
    // general, reaching it.
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

void CharacterKC::DrawBezierSegment(LineRenderer& line, int segmentIndex, Vec3 start, Vec3 control, Vec3 end) const {
    DrawSegment(line, segmentIndex, _ropeResolution, [&](float t) { return GetBezierPoint(start, control, end, t); });
}

void CharacterKC::DrawLinearSegment(LineRenderer& line, Vec3 start, Vec3 end, int segmentIndex) const {
    DrawSegment(line, segmentIndex, _ropeResolution, [&](float t) { return Lerp(start, end, t); });
}

}  // namespace Game
