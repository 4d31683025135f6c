/*
 * Turns the player's touch into stored progress, and refreshes the screen, the effect and the log
 * only when `StoreReached` reports true.
 */
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Checkpoint.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"

namespace Game {

void TowerOfHell_Checkpoint::OnCollisionEnterCallback(Character& character) {
    if (!character.isPlayer) return;
    Player::Gui()->PlayVfxBtnSkipAndSkin();
    if (!DataManager::StoreReached(DataManager::currentIndexCheckpointGoosedTower, index)) return;
    // Comes after the store, because the screen reads the stored index. A scene without such a
    // screen is skipped.
    if (const auto screen = FindHook<IProgressScreen>()) screen->UpdateProgress();
    PlayFX();
    LogHelper::GoosedTower_Checkpoint(index);
}

}  // namespace Game
