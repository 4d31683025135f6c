/*
 * Creates the guide when it is switched on, destroys it when switched off, and locks the player's
 * control to match.
 */
#include "Scripts/Logic/UI/DeerDadi/UiDeerDadiManager.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Player/Player.h"

namespace Game {

UiDeerDadiManager::UiDeerDadiManager() : CountdownScreen(DataManager::currentIndexCheckpointDeerDadi) {}

void UiDeerDadiManager::ActiveTTR(bool active) {
    backGroundShadow->SetActive(active);
    // A repeated call with true keeps the guide that is already up.
    if (active && !ttr) ttr = ttrGuid.Instantiate(ttrParent);
    if (!active && ttr) {
        ttr->SetActive(false);
        // Empties the field, so that the next showing creates a new guide.
        std::exchange(ttr, {})->Destroy();
    }
    Player::Instance()->character->LockControl(active);
}

}  // namespace Game
