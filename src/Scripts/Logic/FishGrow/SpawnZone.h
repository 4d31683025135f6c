#pragma once

#include "Scripts/Game.h"

namespace Game {

class FishAi;

/// Keeps one extra bot about while the player is near. The `AIWaypoint` on its object is where that bot begins.
class SpawnZone final : public Component {
public:
    [[nodiscard]] bool PlayerInside() const { return PlayerDistance() <= spawnRange; }
    [[nodiscard]] bool PlayerTooFar() const { return PlayerDistance() >= despawnRange; }
    /// Between the two ranges nothing changes.
    void SpawnAndDespawn();
    /// Replaces the zone's bot.
    void SpawnBot();
    void DespawnAll();
    /// Never the player's own level, unless that is 1.
    [[nodiscard]] int GenerateBotLevel(int playerLevel) const;
    [[nodiscard]] int PlayerLevelGetter() const;
    [[nodiscard]] const std::vector<Ref<FishAi>>& ActiveBots() const { return _activeBots; }

    float spawnRange = 20;
    float despawnRange = 30;
    /// The largest steps below and above the player's level.
    int levelOffsetSmall = 3;
    int levelOffsetLarge = 3;
    /// The percentage of bots below the player's level.
    int chanceSmall = 60;

private:
    void OnStart() override;
    [[nodiscard]] float PlayerDistance() const { return Distance(_player->Position(), transform.Position()); }

    Ref<Transform> _player;
    std::vector<Ref<FishAi>> _activeBots;
};

/// Refreshes the zones whenever the player passes from one region of the map to another.
class CheckMapContaner final : public Component {
public:
    void CheckSpawmBot();

    /// A region is whatever lies nearest to one of these.
    std::vector<Ref<Transform>> listCheck;
    std::vector<Ref<SpawnZone>> listSpawnZones;
    int indexMap = 0;

private:
    void OnFixedUpdate() override { CheckSpawmBot(); }
};

}  // namespace Game
