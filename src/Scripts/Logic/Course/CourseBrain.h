#pragma once

#include "Scripts/Game.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class AI;
class AIWaypoint;
class CourseCompanion;

/// Sends a bot along each stage's waypoints to the next checkpoint, and brings it back near the player when it dies.
/// It sits beside the body's `CourseCompanion`.
class CourseBrain : public Component {
public:
    /// Being made for; none on the last stretch to a checkpoint.
    Ref<AIWaypoint> Waypoint;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ReviveAtCheckpointNearPlayer();
    void UpdateCheckpointNearPlayer();
    void ChaseNextCheckpoint();
    void ChaseNextWaypoint();
    void IdleToNextWaypoint();
    void OnDied();
    /// A random successor of `Waypoint`, or none.
    [[nodiscard]] Ref<AIWaypoint> DrawNextWaypoint() const;

    Ref<AI> _ai;
    Ref<CourseCompanion> _character;
    bool _waypointChasing = false;
};

}  // namespace Game
