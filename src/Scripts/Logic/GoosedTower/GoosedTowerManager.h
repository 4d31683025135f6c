#pragma once

#include "Scripts/Logic/Course/BotSpawner.h"

namespace Game {

class GoosedTower_Player;
class SoundManager;
class UiGoosedTowerManager;

/// The goose tower's manager. Its bots set out from the lowest waypoints.
class GoosedTowerManager final : public CourseManager<GoosedTowerManager> {
public:
    GoosedTowerManager() { _spawnInterval = 0.5f; }

    Ref<UiGoosedTowerManager> uiGooseTowerManager;
    Ref<SoundManager> soundManager;
    Ref<GoosedTower_Player> player;

private:
    void OnSpawned(AI& bot) override;
};

}  // namespace Game
