#pragma once

#include "Scripts/Logic/AI/AIWaypoint.h"
#include "Scripts/Logic/SceneSingleton.h"

namespace Game {

/// All the waypoints of a mode whose bots roam one graph.
class AIWaypointManager final : public SceneSingleton<AIWaypointManager> {
public:
    /// The earliest among equals; none when there are no waypoints.
    [[nodiscard]] Ref<AIWaypoint> GetNearestWaypoint(Vec3 point) const;
    /// The first after element 0 that is at least as high as `point`, or none.
    [[nodiscard]] Ref<AIWaypoint> GetNearestWaypointY(Vec3 point) const;
    /// Collects the waypoints below this object.
    void Construct() { waypoints = object.GetAllInChildren<AIWaypoint>(); }

    std::vector<Ref<AIWaypoint>> waypoints;
};

}  // namespace Game
