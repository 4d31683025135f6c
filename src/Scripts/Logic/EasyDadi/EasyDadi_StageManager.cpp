/*
 * Numbers the checkpoints and object checkpoints on creation and answers lookups from the live
 * registry. Because `OnCreate` hands each checkpoint its position in the list, the index that
 * `GetNearestChecpoint` returns can be used directly on `checkpoints()`.
 */
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"

#include "Scripts/Logic/AI/Nearest.h"

namespace Game {

std::span<const Ref<Zadera_Checkpoint>> EasyDadi_StageManager::checkpoints() {
    // The span views the registry's own vector, so it must not be kept after that vector changes
    // or the registry goes.
    if (const auto registry = Instance()) return registry->_checkpoints;
    return {};
}

std::span<const Ref<EasyDadi_Stage>> EasyDadi_StageManager::stages() {
    if (const auto registry = Instance()) return registry->_stages;
    return {};
}

int EasyDadi_StageManager::GetNearestChecpoint(Ref<Transform> target) const {
    return target && !_checkpoints.empty() ? Nearest(_checkpoints, target->Position())->index : -1;
}

void EasyDadi_StageManager::SetUp() {
    // Replaces the earlier list, so calling it again adds no duplicates.
    _objectGoosedCheckpoints = object.GetAllInChildren<IObjectCheckpoint>();
}

void EasyDadi_StageManager::OnCreate() {
    MonoSingleton::OnCreate();
    for (int i = 0; i < std::ssize(_checkpoints); ++i) _checkpoints[i]->Construct(i);
    for (int i = 0; i < std::ssize(_objectGoosedCheckpoints); ++i) _objectGoosedCheckpoints[i]->SetIndexObject(i);
}

}  // namespace Game
