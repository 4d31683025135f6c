/*
 * Raises the tutorial at the player's first entry; the manager's `SwapBody` takes it down again.
 */
#include "Scripts/Logic/DeerDadi/BoxTutorial.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/DeerDadi/DeerDadiManager.h"
#include "Scripts/Logic/UI/DeerDadi/UiDeerDadiManager.h"

namespace Game {

void BoxTutorial::OnTriggerEnterCallback(Character& character) {
    // Other characters are ruled out before the exchange, so they don't use up the only showing.
    if (!character.isPlayer || std::exchange(isStartCheck, true)) return;
    DeerDadiManager& manager = *DeerDadiManager::Instance();
    manager.UiDeerDadiManager->ActiveTTR(true);
    manager.isStartCheck = true;
}

}  // namespace Game
