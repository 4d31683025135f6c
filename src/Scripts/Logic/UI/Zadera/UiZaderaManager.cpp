/*
 * Shows the spider course's progress and, while the stored start flag is 0, opens the tutorial and
 * sets the flag.
 */
#include "Scripts/Logic/UI/Zadera/UiZaderaManager.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/UI/Course/PopupTutorial.h"

namespace Game {

UiZaderaManager::UiZaderaManager() : ProgressScreen(DataManager::currentIndexCheckpointZadera) {}

void UiZaderaManager::SetUp() {
    UpdateProgress();
    if (DataManager::startGameZadera.Get() != 0) return;
    popupTutorial->object.SetActive(true);
    DataManager::startGameZadera.Set(1);
}

}  // namespace Game
