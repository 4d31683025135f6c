/*
 * Ties the shared companion to the goose course's stored checkpoint index, and opens the go-back
 * popup when the player dies, but not for a bot.
 */
#include "Scripts/Logic/Goosed/Goosed_Character.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"

namespace Game {

Goosed_Character::Goosed_Character() : CourseCompanion(DataManager::currentIndexCheckPointGoosed) {}

// Resets the object index alone; the index given to the constructor keeps its value.
void Goosed_Character::ForgetObjectCheckpoints() {
    DataManager::curentIndexChecpointObjectGoosed.Set(DataManager::kNotStarted);
}

void Goosed_Character::OnDied() {
    if (character()->isPlayer) Player::Gui()->OpenPopupGoback();
}

}  // namespace Game
