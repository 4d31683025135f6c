#include "Scripts/Logic/TowerOfHell/TowerOfHell_Checkpoint.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/MiniGame/ModeHooks.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"
#include "framework/core/ExtensionsGameObject.h"

namespace Game {

void TowerOfHell_Checkpoint::OnCollisionEnterCallback(Character& character) {
    if (!character.isPlayer) return;
    Player::Gui()->PlayVfxBtnSkipAndSkin();
    const StoredInt& progress = DataManager::currentIndexCheckpointGoosedTower;
    if (progress.Get() >= _index) return;

    progress.Set(_index);
    if (const auto screen = FindHook<IProgressScreen>()) screen->UpdateProgress();
    if (_vfx) Create(_vfx, transform.Position(), transform.Rotation());
    PlaySound(_sfx);
    LogHelper::GoosedTower_Checkpoint(_index);
}

}  // namespace Game
