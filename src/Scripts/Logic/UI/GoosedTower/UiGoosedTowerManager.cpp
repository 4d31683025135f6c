/*
 * Runs the tower's progress bar and its way back on top of the countdown screen, which is given
 * the tower's stored checkpoint index. The floor manager supplies the checkpoint total, so it must
 * exist before the bar is updated.
 */
#include "Scripts/Logic/UI/GoosedTower/UiGoosedTowerManager.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/GoosedTower/GoosedTowerManager.h"
#include "Scripts/Logic/GoosedTower/GoosedTower_Player.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"
#include "Scripts/Logic/UI/Goosed/PopupGoBack.h"

namespace Game {

UiGoosedTowerManager::UiGoosedTowerManager() : CountdownScreen(DataManager::currentIndexCheckpointGoosedTower) {}

void UiGoosedTowerManager::UpdateProgress() {
    const int count = CheckpointCount();
    Show(std::min(_progress.Get(), count) + 1, count);
}

void UiGoosedTowerManager::ActiveGoBack() {
    Player::Gui()->OpenPopupGoback();
}

// Read afresh on each call, so the total follows the floor manager's list if that changes.
int UiGoosedTowerManager::CheckpointCount() const {
    return static_cast<int>(TowerOfHell_Floor_Manager::Instance()->checkpoints.size());
}

// The player starts over first and is then revived at `kZero`, not at a checkpoint.
void UiGoosedTowerManager::ReturnToStart() {
    GoosedTower_Player& player = *GoosedTowerManager::Instance()->player;
    player.StartOver();
    player.RevivePlayer(kZero, kNoRotation);
}

}  // namespace Game
