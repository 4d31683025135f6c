/*
 * Numbers the checkpoints from 0 in list order, so that a stored index leads back to its place
 * through `PlaceOf`.
 */
#include "Scripts/Logic/TowerOfHell/TowerOfHell_Floor_Manager.h"

#include "Scripts/Logic/TowerOfHell/TowerOfHell_Checkpoint.h"
#include "framework/core/ExtensionsList.h"

namespace Game {

void TowerOfHell_Floor_Manager::OnStart() {
    MonoSingleton::OnStart();
    for (int index = 0; const auto& checkpoint : checkpoints) checkpoint->SetIndex(index++);
}

Transform& TowerOfHell_Floor_Manager::PlaceOf(int index) const {
    return GetClamp(checkpoints, index)->transform;
}

}  // namespace Game
