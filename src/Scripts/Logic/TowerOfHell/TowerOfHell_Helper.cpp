/*
 * Turns the stored checkpoint index into a share of the tower.
 */
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Helper.h"

#include "Scripts/Data/DataTowerOfHell.h"
#include "Scripts/Factory/FactoryTowerOfHell.h"

namespace Game::TowerOfHell_Helper {

float GetProgress() {
    const int count = FactoryTowerOfHell::checkpointCount();
    // Index 4 means five reached, so 0.5 of ten; -1 means none.
    const int reached = std::max(0, DataTowerOfHell::checkpointIndex().Value() + 1);
    return count > 0 ? static_cast<float>(reached) / static_cast<float>(count) : 0;
}

}  // namespace Game::TowerOfHell_Helper
