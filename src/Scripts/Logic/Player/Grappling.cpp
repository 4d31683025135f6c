/*
 * Runs a grapple as a chain of delayed steps: a shot picks its point by raycast, then come a wait,
 * a ballistic throw and the stop. A hit disables the motor at once, and `StopGrapple` enables it
 * again. A miss skips the throw but ends in `StopGrapple` too, so the cooldown counts from the end
 * of a grapple, not from the shot.
 */
#include "Scripts/Logic/Player/Grappling.h"

#include "Scripts/Logic/Player/GrappleClimb.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace Game {
namespace {

constexpr float kThrowDelay = 0.1f;
constexpr float kFlightTime = 1;
/// The arc is measured from this far below the body's origin.
constexpr float kFootDepth = 1;
constexpr float kLowestArc = 0.01f;

}  // namespace

void Grappling::OnUpdate() {
    if (_grapplingCdTimer > 0) _grapplingCdTimer -= Time::Delta();
}

void Grappling::OnLateUpdate() {
    if (_grappling) lr->points.at(0) = transform.Position();
}

void Grappling::StartGrapple(Vec3 screenPoint) {
    if (_grapplingCdTimer > 0) return;
    _grappling = true;
    const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(screenPoint));
    if (const auto hit = Physics::Raycast(ray, maxGrappleDistance, GrappleClimb::kSticky)) {
        Log::Info("StartGrapple");
        _grapplePoint = hit->point;
        motor->SetEnabled(false);
        After(this, grappleDelayTime, [this] { ExecuteGrapple(); });
    } else {
        _grapplePoint = cam->Position() + cam->Forward() * maxGrappleDistance;
        After(this, grappleDelayTime, [this] { StopGrapple(); });
    }
    lr->points = {transform.Position(), _grapplePoint};
    lr->SetEnabled(true);
}

void Grappling::ExecuteGrapple() {
    // With the body at y 3 and the point at y 5, the rise is 5 - (3 - 1) = 3. A point below the
    // feet counts as zero, which leaves just the overshoot.
    const float rise = _grapplePoint.y - (transform.Position().y - kFootDepth);
    JumpToPosition(_grapplePoint, std::max(rise, 0.0f) + overshootYAxis);
    // Counted from here, while the velocity is set `kThrowDelay` later, so the motor returns about
    // 0.9 s into the flight, landed or not.
    After(this, kFlightTime, [this] { StopGrapple(); });
}

void Grappling::JumpToPosition(Vec3 target, float arcHeight) {
    const Vec3 velocity = CalculateJumpVelocity(transform.Position(), target, arcHeight);
    After(this, kThrowDelay, [this, velocity] { SetVelocity(velocity); });
}

Vec3 Grappling::CalculateJumpVelocity(Vec3 start, Vec3 end, float arcHeight) {
    const float g = Physics::Gravity().y;
    const Vec3 way = end - start;
    // An arc below the target would put a negative number under the second root, and an arc of
    // zero on level ground would make the divisor below zero.
    arcHeight = std::max({arcHeight, way.y, kLowestArc});
    // Time up to the peak plus time down to the target; gravity must be negative. With gravity
    // -10, arc 5 and a level way of 6 along x, that is 1 + 1 = 2 s, so 3 across and 10 up.
    const float seconds = std::sqrt(-2 * arcHeight / g) + std::sqrt(2 * (way.y - arcHeight) / g);
    return {way.x / seconds, std::sqrt(-2 * g * arcHeight), way.z / seconds};
}

void Grappling::SetVelocity(Vec3 velocity) {
    _rigidbody->SetVelocity(velocity);
    motor->baseVelocity = velocity;
}

void Grappling::StopGrapple() {
    _grappling = false;
    _grapplingCdTimer = grapplingCd;
    motor->SetEnabled(true);
    lr->SetEnabled(false);
}

}  // namespace Game
