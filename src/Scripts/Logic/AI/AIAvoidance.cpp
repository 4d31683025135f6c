/*
 * Casts short rays ahead of a bot to tell AI about walls, gaps and characters. Ray ends are given
 * in a local frame, so they turn with it: steepness uses the ground-aligned marker, the other two
 * checks the body.
 */
#include "Scripts/Logic/AI/AIAvoidance.h"

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/Character/Character.h"

namespace Game {

void AIAvoidance::OnCreate() {
    _ai = object.Get<AI>();
}

std::optional<RaycastHit> AIAvoidance::GetRaycastHit(const Transform& frame, Vec3 start, Vec3 end, LayerMask mask) {
    const Vec3 origin = frame.PointToWorld(start);
    const Vec3 span = frame.PointToWorld(end) - origin;
    return Physics::Raycast(origin, span, Length(span), mask);
}

bool AIAvoidance::IsSteepUpTo(Vec3 end) const {
    constexpr float kSteep = 45;
    const Transform& frame = *_ai->characterFoward;
    const auto hit = GetRaycastHit(frame, _checkBlockStart, end, _layerMaskObstacle);
    // The angle is taken from the marker's up: standing on a 30 degree ramp, the ramp itself
    // measures 0 and a wall square to it 90. No hit means not steep.
    return hit && Angle(hit->normal, frame.Up()) >= kSteep;
}

bool AIAvoidance::IsFallAhead() const {
    const auto hit = GetRaycastHit(_ai->character->transform, _checkFallStart, _checkFallEnd, _layerMaskObstacle);
    // Ground tagged Kill counts as a gap, so the bot jumps over it.
    return !hit || hit->collider->object.tag == "Kill";
}

Ref<Collider> AIAvoidance::GetCharacterAhead() const {
    const auto hit =
        GetRaycastHit(_ai->character->transform, _checkCharacterStart, _checkCharacterEnd, _layerMaskCharacter);
    return hit ? hit->collider : nullptr;
}

}  // namespace Game
