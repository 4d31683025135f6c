#pragma once

#include "Scripts/Game.h"

namespace Game {

enum class AIWaypointType {
    Normal,          ///< a bot pauses here for its idle time
    WaitForDistance  ///< a bot waits here until the next waypoint comes within `radius`
};

/// A rectangle on a walkable surface, linked to those that may follow it.
class AIWaypoint final : public Component {
public:
    /// Inside the rectangle or on its border, at any height.
    [[nodiscard]] bool IsReached(Vec3 point) const;
    [[nodiscard]] Vec3 GetRandomPosition() const;
    void SetSize(float x, float z);
    void SetNext(std::vector<Ref<AIWaypoint>> waypoints) { next = std::move(waypoints); }

    /// Empty at a dead end.
    std::vector<Ref<AIWaypoint>> next;
    AIWaypointType type = AIWaypointType::Normal;
    float _x = 1;
    float _z = 1;
    float radius = 0;
};

}  // namespace Game
