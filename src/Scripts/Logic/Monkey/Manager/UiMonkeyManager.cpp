/*
 * Ties the shared progress screen to the stored monkey checkpoint, and takes the course's length
 * from the map manager's list.
 */
#include "Scripts/Logic/Monkey/Manager/UiMonkeyManager.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Logic/Monkey/MonKey_Map_Manager.h"

namespace Game {

UiMonkeyManager::UiMonkeyManager() : ProgressScreen(DataManager::currentIndexCheckpointMonkey) {}

int UiMonkeyManager::CheckpointCount() const {
    return static_cast<int>(MonKey_Map_Manager::Instance()->Checkpoints.size());
}

}  // namespace Game
