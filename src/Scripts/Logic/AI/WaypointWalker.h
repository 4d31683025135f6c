#pragma once

#include "Scripts/Logic/AI/AIWaypoint.h"

namespace Game {

class BotController;
class Character;

/// Leads the `BotController` on its object over the graph of the `AIWaypointManager`. A subclass says when.
class WaypointWalker : public Component {
public:
    /// Starts afresh from the waypoint nearest to the body.
    void FollowNearestWaypoint();
    void FollowNextWaypoint();
    /// Heads for `_waypoint` again, unless it is the first since a fresh start.
    void FollowWaypoint();
    void MoveWaypoint();
    /// The position of `_waypoint` in the manager's list; 0 when it is not there.
    [[nodiscard]] int GetIndexWaypoint() const;

    /// Being walked to, or stood on.
    Ref<AIWaypoint> _waypoint;

protected:
    void OnCreate() override;
    /// On arrival: draws the waypoint to follow. False at a dead end.
    bool ChooseNext();
    /// After a pause: goes on when the body is on its waypoint, else tries again.
    void Resume();
    /// The nearest character in play other than `self`, or none.
    [[nodiscard]] Ref<Character> NearestCharacter(Ref<Character> self) const;

    Ref<BotController> _ai;
    Ref<AIWaypoint> _waypointPrevious;
    Ref<AIWaypoint> _waypointNext;

private:
    [[nodiscard]] Ref<AIWaypoint> NearestWaypoint() const;
};

}  // namespace Game
