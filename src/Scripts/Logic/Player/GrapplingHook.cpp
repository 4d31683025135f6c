/*
 * Hangs the body from a spring joint anchored at the point the mouse ray hits, and redraws the
 * rope from the gun tip while that joint exists. `_joint` doubles as the state: when it is empty,
 * an update does nothing beyond looking for a new click.
 */
#include "Scripts/Logic/Player/GrapplingHook.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace Game {
namespace {

// The spring's range, as shares of the shot's length and at its shortest.
constexpr float kLongestShare = 0.8f;
constexpr float kShortestShare = 0.25f;
constexpr float kLeastMaxDistance = 0.5f;
constexpr float kLeastMinDistance = 0.1f;

}  // namespace

void GrapplingHook::OnUpdate() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.id == Touch::kMouse && touch.phase == TouchPhase::Began) StartGrapple();
    }
    if (!_joint) return;
    lineRenderer->points = {gunTip->Position(), _grapplePoint};
    if (Input::IsHeld(Key::W)) Wind(-Time::Delta() * climbSpeed);
    if (Input::IsHeld(Key::S)) Wind(Time::Delta() * climbSpeed);
}

void GrapplingHook::Wind(float metres) {
    // Each limit has its own floor, so long winding in ends at 0.5 and 0.1 and the two never
    // cross. At speed 20, a frame of 0.02 s moves both by 0.4.
    _joint->maxDistance = std::max(_joint->maxDistance + metres, kLeastMaxDistance);
    _joint->minDistance = std::max(_joint->minDistance + metres, kLeastMinDistance);
}

void GrapplingHook::StartGrapple() {
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()), maxDistance, grappleMask);
    if (!hit) return;
    // Comes after the hit test, so a miss keeps the present rope, while a hit removes the old
    // joint before adding another.
    StopGrapple();
    _grapplePoint = hit->point;
    const float length = Distance(transform.Position(), _grapplePoint);
    _joint = object.Add<SpringJoint>();
    _joint->connectedAnchor = _grapplePoint;
    // A shot of 20 gives a range from 5 to 16, so the spring starts out stretched and pulls the
    // body in.
    _joint->maxDistance = length * kLongestShare;
    _joint->minDistance = length * kShortestShare;
    _joint->spring = spring;
    _joint->damper = damper;
    _joint->massScale = massScale;
    lineRenderer->points = {gunTip->Position(), _grapplePoint};
}

void GrapplingHook::StopGrapple() {
    lineRenderer->points.clear();
    // The field is emptied along with the destruction, so `OnUpdate` stops using the joint at
    // once. With no joint this just clears the rope.
    if (const auto joint = std::exchange(_joint, {})) joint->Destroy();
}

}  // namespace Game
