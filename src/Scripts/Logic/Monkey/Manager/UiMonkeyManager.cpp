#include "Scripts/Logic/Monkey/Manager/UiMonkeyManager.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerControl.h"

namespace Game {

UiMonkeyManager::UiMonkeyManager() : ProgressScreen(DataManager::currentIndexCheckpointMonkey) {}

void UiMonkeyManager::OnSkinClick() {
    Player::Instance()->control->isTouchUi = true;
}

int UiMonkeyManager::CheckpointCount() const {
    return static_cast<int>(MonKey_Map_Manager::Instance()->Checkpoints.size());
}

}  // namespace Game
