/*
 * Stores and logs the landmarks that the player touches. The player test comes first, so a bot's
 * touch never gets as far as StoreReached.
 */
#include "Scripts/Logic/Goosed/Object_Goosed_Checkpoint.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/Character/Character.h"

namespace Game {

void Object_Goosed_Checkpoint::OnCollisionEnterCallback(Character& character) {
    if (!character.isPlayer || !DataManager::StoreReached(DataManager::curentIndexChecpointObjectGoosed, indexObject))
        return;
    LogHelper::Goosed_Object_Checkpoint(indexObject);
}

}  // namespace Game
