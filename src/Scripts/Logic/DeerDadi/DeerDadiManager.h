#pragma once

#include "Scripts/Logic/Course/BotSpawner.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace Game {

class DeerDadi_Player;
class UiDeerDadiManager;

/// The deer course's manager.
class DeerDadiManager final : public CourseManager<DeerDadiManager>, public IDeerMode {
public:
    void PlaySfxTransformCharacter() const;
    void PlayFXLand(Vec3 position) const;

    /// Does nothing while the player is dead.
    void SwapBody() override;
    [[nodiscard]] bool IsHuman() const override;
    void ActiveVfxRunHuman(bool active) override { _vfxRunHuman->SetActive(active); }
    void ActiveVfxSpeedLine(bool active) override { _vfxSpeedLine->SetActive(active); }
    void DressBothBodies(const SkinRef& skin) override;

    Ref<Game::UiDeerDadiManager> UiDeerDadiManager;
    Ref<DeerDadi_Player> player;
    std::shared_ptr<AudioConfig> _sfxTranformCharacter;
    Ref<ParticleSystem> fxLand;
    Ref<SceneObject> _vfxRunHuman;
    Ref<SceneObject> _vfxSpeedLine;
    /// The skill button shows the form that the next press gives.
    std::shared_ptr<const Sprite> iconDeer;
    std::shared_ptr<const Sprite> iconHuman;
    /// The tutorial is up, and waits for the skill button.
    bool isStartCheck = false;
};

}  // namespace Game
