/*
 * Finds waypoints by scanning the list, either for the least distance or for the first one high
 * enough.
 */
#include "Scripts/Logic/AI/AIWaypointManager.h"

#include "Scripts/Logic/AI/Nearest.h"

namespace Game {

Ref<AIWaypoint> AIWaypointManager::GetNearestWaypoint(Vec3 point) const {
    return Nearest(waypoints, point);
}

Ref<AIWaypoint> AIWaypointManager::GetNearestWaypointY(Vec3 point) const {
    for (size_t i = 1; i < waypoints.size(); ++i) {
        // List order decides, not the smallest gap: after element 0, heights 5 and 3 with a point
        // at 2 give the one at 5.
        if (waypoints[i]->transform.Position().y >= point.y) return waypoints[i];
    }
    return {};
}

}  // namespace Game
