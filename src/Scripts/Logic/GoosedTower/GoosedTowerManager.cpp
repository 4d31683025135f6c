/*
 * Moves each spawned bot to a random one of the first waypoints.
 */
#include "Scripts/Logic/GoosedTower/GoosedTowerManager.h"

#include "Scripts/Logic/AI/AI.h"
#include "Scripts/Logic/AI/AIWaypointManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "engine/core/Random.h"

namespace Game {

void GoosedTowerManager::OnSpawned(AI& bot) {
    constexpr int kSpawnWaypoints = 15;
    const auto& waypoints = AIWaypointManager::Instance()->waypoints;
    // With 40 waypoints the index runs from 0 to 14, with 8 from 0 to 7; with none the bot is not
    // moved.
    const int choices = std::min(kSpawnWaypoints, static_cast<int>(waypoints.size()));
    if (choices > 0) bot.character->Revive(waypoints[Random::Range(0, choices)]->transform.Position(), kNoRotation);
}

}  // namespace Game
