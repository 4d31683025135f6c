#include "Scripts/Logic/UI/Goosed/UiGooseManager.h"

#include "Scripts/Data/DataManager.h"

namespace Game {

UiGooseManager::UiGooseManager() : CountdownScreen(DataManager::currentIndexCheckPointGoosed) {}

void UiGooseManager::ReturnToStart() {
    DataManager::curentIndexChecpointObjectGoosed.Set(DataManager::kNotStarted);
    CountdownScreen::ReturnToStart();
}

}  // namespace Game
