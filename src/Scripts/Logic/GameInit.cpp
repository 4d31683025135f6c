#include "Scripts/Logic/GameInit.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Factory/FactoryPrefab.h"
#include "Scripts/Logic/UI/UIButtonSfx.h"
#include "engine/core/App.h"
#include "framework/audio/AudioManager.h"

namespace Game {
namespace {

constexpr int kFrameRate = 60;
constexpr StoredInt kHasStartedBefore{"Default", 0};

}  // namespace

void GameInit::StartupInit() {
    FactoryPrefab::gameInit().Instantiate();
    if (kHasStartedBefore.Get() == 0) kHasStartedBefore.Set(1);
}

void GameInit::OnStart() {
    MonoSingleton::OnStart();
    App::Current().targetFrameRate = kFrameRate;
    App::Current().vSyncCount = 0;
    AudioManager::VolumeMusic().SetValue(DataManager::musicVolume.Get());
    AudioManager::VolumeSound().SetValue(DataManager::soundVolume.Get());
    UIButtonSfx::SoundOtherButtons(this);
}

}  // namespace Game
