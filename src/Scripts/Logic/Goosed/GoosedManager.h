/*
 * Joins the shared course manager to the goose hooks, so that code holding an IGooseMode can play
 * the landing effect or show the go-back text without knowing this class. Each spawned bot goes
 * through VaryPause.
 */
#pragma once

#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

class Goosed_Player;
class SoundManager;
class UiGooseManager;

/// The goose course's manager.
class GoosedManager final : public CourseManager<GoosedManager>, public IGooseMode {
public:
    void PlayFXLand(Vec3 position) override;
    void ActiveTxtGoBack() override;

    Ref<UiGooseManager> uiGooseManager;
    Ref<SoundManager> soundManager;
    Ref<Goosed_Player> player;
    Ref<ParticleSystem> fxLand;

private:
    void OnSpawned(AI& bot) override { VaryPause(bot); }
};

}  // namespace Game
