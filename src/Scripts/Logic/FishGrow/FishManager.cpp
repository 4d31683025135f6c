/*
 * Sets up the fish scene around the player's stored level and plays its shared effects. The first
 * manager created becomes the global instance. On start it applies the level to the camera, the
 * level row and the screen, then fills `aiList` with the drawn bots and, last of all, the big
 * fish. That order matters later, since redrawing the levels goes by place in the list.
 */
#include "Scripts/Logic/FishGrow/FishManager.h"

#include "Scripts/Factory/FactoryFablerun.h"
#include "Scripts/Logic/Camera/CameraManager.h"
#include "Scripts/Logic/FishGrow/FishAi.h"
#include "Scripts/Logic/FishGrow/FishCharacter.h"
#include "Scripts/Logic/FishGrow/FishEffects.h"
#include "Scripts/Logic/FishGrow/FishLevels.h"
#include "Scripts/Logic/FishGrow/FishPlayer.h"
#include "Scripts/Logic/UI/FishGrow/UiFish.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/ExtensionsList.h"

namespace Game {
namespace {

constexpr int kFirstWideLevel = 7;
constexpr float kNarrowView = 35;
constexpr float kWideView = 50;

constexpr int kPercentPrey = 75;
constexpr int kLevelSpread = 2;
constexpr int kBigFishLevel = 20;

/// For the bot at that place in the list.
int DrawBotLevel(int place) {
    // Whole-number division rounds the prey count down: of 10 bots, 10 * 75 / 100 gives 7, so
    // places 0 to 6 are prey.
    const bool isPrey = place < FactoryFablerun::amountFishInGame() * kPercentPrey / 100;
    const int step = Random::Range(0, kLevelSpread + 1);
    // At player level 1, a prey step of 2 gives -1, which the clamp raises to 1.
    return ClampFishLevel(PlayerFishLevel() + (isPrey ? -step : step));
}

}  // namespace

Ref<FishManager> FishManager::Instance() {
    return Global<Ref<FishManager>>();
}

void FishManager::OnCreate() {
    if (!Instance()) Global<Ref<FishManager>>() = this;
}

void FishManager::OnStart() {
    SetUp();
    GenAI();
}

void FishManager::SetUp() {
    const int level = PlayerFishLevel();
    CameraManager::FreeLook()->fieldOfView = level < kFirstWideLevel ? kNarrowView : kWideView;
    // With no rows the clamp still yields level 1, so without this check the next line would read
    // row 0 of an empty table.
    if (LastFishLevel() == 0) throw std::runtime_error("the fish level table has no rows");
    curentLevelData = FactoryFishLevelData::Asset().LevelDatas[level - 1];
    uiFish->SetUp();
}

void FishManager::ApplyStoredLevel() {
    FishPlayer::Instance()->character->fishRenderer->LoadSkin(PlayerFishLevel());
    SetUp();
}

void FishManager::GenAI() {
    for (int i = 0; i < FactoryFablerun::amountFishInGame(); ++i) AddBot(DrawBotLevel(i));
    AddBot(kBigFishLevel);
}

void FishManager::AddBot(int level) {
    aiList.push_back(ai.Instantiate(RandomFishPosition()).Get<FishAi>());
    aiList.back()->SetLevel(level);
}

void FishManager::SetUpAiAfterPlayerDie() {
    // The big fish stands after these places and so keeps its level. `at` throws if the bots have
    // not been added yet.
    for (int i = 0; i < FactoryFablerun::amountFishInGame(); ++i) aiList.at(i)->SetLevel(DrawBotLevel(i));
}

std::shared_ptr<const Sprite> FishManager::GetFishSprite(int level) const {
    return GetClamp(fishSprites, level - 1);
}

void FishManager::TesstAttack() {
    FishPlayer::Instance()->character->ForceTeleport(startPointPlayer->Position());
}

void FishManager::BreakMeat(Vec3 position) {
    breakMeat->transform.SetPosition(position);
    breakMeat->PlayAnimation();
}

void FishManager::Bite(Vec3 position, const Transform& biter) {
    fishBite->transform.SetPose(position, LookRotation(biter.Forward()));
    fishBite->PlayAnimation();
}

void FishManager::PlayFxUpLevel(Vec3 position) {
    vfx_uplv->transform.SetPosition(position);
    vfx_uplv->Play();
}

}  // namespace Game
