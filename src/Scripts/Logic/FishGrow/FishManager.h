#pragma once

#include "Scripts/Factory/FactoryFishLevelData.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace Game {

class AnimMeatBreak;
class FishAi;
class FishBite;
class PoolFish;
class UiFish;

/// Runs the fish scene: applies the player's level, keeps the standing bots near it, and plays the shared effects.
class FishManager final : public Component, public IFishMode {
public:
    /// The first to be created, for as long as it exists.
    static Ref<FishManager> Instance();

    /// Brings the camera, `curentLevelData` and the screen up to the stored level and experience.
    void SetUp() override;
    /// `SetUp`, and the player's skin too.
    void ApplyStoredLevel();
    /// Three quarters of the bots are at or just below the player's level, the rest at or just above, and one more is
    /// a big fish whatever the player's level.
    void GenAI();
    /// Draws the levels afresh for all but the big fish.
    void SetUpAiAfterPlayerDie();
    /// The first or last picture for a level that has none.
    [[nodiscard]] std::shared_ptr<const Sprite> GetFishSprite(int level) const;
    /// Moves the player to the start point.
    void TesstAttack();

    void BreakMeat(Vec3 position);
    void Bite(Vec3 position, const Transform& biter);
    void PlayFxUpLevel(Vec3 position);
    void PlayFxDoubleXP(bool shown) { vfx_DoubleXp->SetActive(shown); }
    void PlayFxSheild(bool shown) { vfx_Sheild->SetActive(shown); }
    void PlayFxSpeedUp(bool shown) { vfx_SpeedUp->SetActive(shown); }

    Ref<UiFish> uiFish;
    Ref<PoolFish> poolFish;
    Ref<Transform> startPointPlayer;
    /// A bot: its root has a `FishAi`.
    Template ai;
    Ref<FishBite> fishBite;
    Ref<AnimMeatBreak> breakMeat;
    /// By level, from 1.
    std::vector<std::shared_ptr<const Sprite>> fishSprites;
    Ref<ParticleSystem> vfx_uplv;
    Ref<SceneObject> vfx_DoubleXp;
    Ref<SceneObject> vfx_Sheild;
    Ref<SceneObject> vfx_SpeedUp;

    LevelData curentLevelData;
    /// The factor on experience.
    int doubleXp = 1;
    std::vector<Ref<FishAi>> aiList;

private:
    void OnCreate() override;
    void OnStart() override;
    void AddBot(int level);
};

}  // namespace Game
