/*
 * In each update, records the pose of a character on stable ground and tells the listeners, then
 * revives a bot that is below the tower at a waypoint. The player is never moved here.
 */
#include "Scripts/Logic/GoosedTower/TowerOfHell_Character_TransformCheck.h"

#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Helper.h"

namespace Game {

void TowerOfHell_Character_TransformCheck::OnStart() {
    _character = object.Get<Character>();
    // Gives the last stable pose a real value even before the character first stands on stable
    // ground.
    TakePose();
}

void TowerOfHell_Character_TransformCheck::OnUpdate() {
    if (_character->IsOnStableGround()) {
        // Taken before the event is raised, so that listeners read this frame's pose.
        TakePose();
        eventTransformStable.Raise(*this);
    }
    if (_character->isPlayer || !TowerOfHell_Helper::IsBelowTower(transform.Position())) return;
    const AIWaypoint& waypoint = *AIWaypointManager::Instance()->waypoints.at(_character->RandomIndexWaypointSpawn());
    _character->Revive(waypoint.transform.Position(), kNoRotation);
}

void TowerOfHell_Character_TransformCheck::TakePose() {
    _lastStablePosition = transform.Position();
    _lastStableRotation = transform.Rotation();
}

}  // namespace Game
