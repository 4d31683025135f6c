#pragma once

#include "Scripts/Logic/AI/WaypointWalker.h"

namespace Game {

/// Picks a bot fish's goals: it wanders over the waypoints and, when told, chases the player.
class AiFishFollowWaypoint final : public WaypointWalker {
public:
    enum class State { Default, ChasePlayer };

    void ChasePlayer();
    /// Back to wandering.
    void SetDefaul();
    /// Wanders on from `waypoint`, forgetting the goal it had.
    void StartFrom(Ref<AIWaypoint> waypoint);
    /// The nearest land character in play, or none.
    [[nodiscard]] Ref<Character> FindNearestCharacter() const { return NearestCharacter({}); }

    State stateCurrent = State::Default;

private:
    void OnCreate() override;
    void OnStart() override { FollowNearestWaypoint(); }
    void Arrive();
    void SetOff();
};

}  // namespace Game
