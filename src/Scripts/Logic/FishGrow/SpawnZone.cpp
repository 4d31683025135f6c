/*
 * Spawns and removes each zone's bot by the player's distance, taking bots from the shared pool. A
 * zone checks once on start; after that, `CheckSpawmBot` repeats the check for its listed zones
 * when the region nearest to the player changes. A check with the player inside replaces the
 * zone's bot even if it already has one.
 */
#include "Scripts/Logic/FishGrow/SpawnZone.h"

#include "Scripts/Logic/FishGrow/AiFishFollowWaypoint.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishManager.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/FishGrow/PoolFish.h"
#include "engine/core/Random.h"

namespace Game {

void SpawnZone::OnStart() {
    _player = FishPlayer::Instance()->character->transform;
    SpawnAndDespawn();
}

void SpawnZone::SpawnAndDespawn() {
    if (PlayerInside()) {
        SpawnBot();
    } else if (PlayerTooFar()) {
        DespawnAll();
    }
}

void SpawnZone::SpawnBot() {
    // Switching off the old bot first frees it in the pool, so it can be taken again at once.
    DespawnAll();
    const Ref<FishAi> bot = FishManager::Instance()->poolFish->GetFishAi();
    bot->character->ForceTeleport(transform.Position());
    bot->aiFishFollowWaypoint->StartFrom(object.Get<AIWaypoint>());
    bot->SetLevel(GenerateBotLevel(PlayerLevelGetter()));
    bot->object.SetActive(true);
    _activeBots.push_back(bot);
}

void SpawnZone::DespawnAll() {
    for (const Ref<FishAi>& bot : std::exchange(_activeBots, {})) bot->object.SetActive(false);
}

int SpawnZone::GenerateBotLevel(int playerLevel) const {
    // With the default offsets and a player at level 2, a step of 3 gives -1, which is raised to
    // 1.
    if (Random::Range(0, 100) < chanceSmall) return std::max(playerLevel - Random::Range(1, levelOffsetSmall + 1), 1);
    return playerLevel + Random::Range(1, levelOffsetLarge + 1);
}

int SpawnZone::PlayerLevelGetter() const {
    return PlayerFishLevel();
}

void CheckMapContaner::CheckSpawmBot() {
    const Vec3 player = FishPlayer::Instance()->character->transform.Position();
    const auto distance = [player](const Ref<Transform>& point) { return SqrLength(point->Position() - player); };
    // Of equally near regions the earlier wins, and an empty list gives index 0.
    const auto nearest = static_cast<int>(std::ranges::min_element(listCheck, {}, distance) - listCheck.begin());
    if (std::exchange(indexMap, nearest) == nearest) return;
    for (const Ref<SpawnZone>& zone : listSpawnZones) zone->SpawnAndDespawn();
}

}  // namespace Game
