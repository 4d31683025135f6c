/*
 * Ties the countdown screen to the goose course's stored checkpoint index, and clears the object
 * checkpoints before the base returns to the start.
 */
#include "Scripts/Logic/UI/Goosed/UiGooseManager.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Goosed/Goosed_Character.h"

namespace Game {

UiGooseManager::UiGooseManager() : CountdownScreen(DataManager::currentIndexCheckPointGoosed) {}

void UiGooseManager::ReturnToStart() {
    Goosed_Character::ForgetObjectCheckpoints();
    CountdownScreen::ReturnToStart();
}

}  // namespace Game
