/*
 * Tests and draws points in the waypoint's local space, so the rectangle turns with its object.
 */
#include "Scripts/Logic/AI/AIWaypoint.h"

#include "engine/core/Random.h"

namespace Game {

bool AIWaypoint::IsReached(Vec3 point) const {
    const Vec3 local = transform.PointToLocal(point);
    // With _x = 4, local x from -2 to 2 counts as inside.
    return std::abs(local.x) <= _x / 2 && std::abs(local.z) <= _z / 2;
}

Vec3 AIWaypoint::GetRandomPosition() const {
    return transform.PointToWorld({Random::Range(-_x / 2, _x / 2), 0, Random::Range(-_z / 2, _z / 2)});
}

void AIWaypoint::SetSize(float x, float z) {
    _x = x;
    _z = z;
}

}  // namespace Game
