#pragma once

#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

class FrogJump_Player;
class UiFrogJump;

/// The frog course's manager, which also stages the ending.
class FrogJumpManager final : public CourseManager<FrogJumpManager>, public IFrogMode {
public:
    FrogJumpManager() { amountBot = 5; }

    void SetUp() override;
    void PlayVFXJump(Vec3 position) override;
    void OpenTTR() override;
    /// Takes the player off the stage, turns the frog into the prince and forgets the stored progress. The playing
    /// screen comes back at the end; the body does not.
    void EndingFrogJump();

    Ref<UiFrogJump> uiFrogJump;
    Ref<FrogJump_Player> player;
    Ref<ParticleSystem> vfxJump;
    // Inactive until the ending.
    Ref<SceneObject> frog;
    Ref<SceneObject> prince;
    Ref<SceneObject> camEnding;

private:
    void OnSpawned(AI& bot) override { VaryPause(bot); }
    void BreakSpell() const;
};

}  // namespace Game
