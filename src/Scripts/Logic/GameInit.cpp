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

/// Within 0 and 1 whatever is stored; what is no number is silence, as the settings popup shows it.
float VolumeIn(const StoredFloat& stored) {
    return stored.Get() > 0 ? std::min(stored.Get(), 1.0f) : 0;
}

}  // namespace

void GameInit::StartupInit() {
    FactoryPrefab::gameInit().Instantiate();
    if (kHasStartedBefore.Get() == 0) kHasStartedBefore.Set(1);
}

void GameInit::OnStart() {
    MonoSingleton::OnStart();
    App::Current().targetFrameRate = kFrameRate;
    App::Current().vSyncCount = 0;
    AudioManager::VolumeMusic().SetValue(VolumeIn(DataManager::musicVolume));
    AudioManager::VolumeSound().SetValue(VolumeIn(DataManager::soundVolume));
    UIButtonSfx::SoundOtherButtons(this);
}

}  // namespace Game
