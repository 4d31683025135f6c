/*
 * Reuses switched-off ropes and webs, and adds a new instance to the pool when none is free.
 */
#include "Scripts/Logic/Zadera/PoolZaderaManager.h"

#include "engine/render/LineRenderer.h"

namespace Game {

Ref<LineRenderer> PoolZaderaManager::GetRope() {
    return Take(poolRope, ropePrefab).Get<LineRenderer>();
}

Ref<SceneObject> PoolZaderaManager::GetWeb() {
    return Take(poolWeb, webPrefab);
}

SceneObject& PoolZaderaManager::Take(std::vector<Ref<SceneObject>>& pool, const Template& prefab) const {
    // Taking does not reserve: until the taker switches the item on, another call can return it
    // again.
    const auto free = std::ranges::find_if(pool, [](const Ref<SceneObject>& item) { return !item->IsActive(); });
    return free != pool.end() ? **free : *pool.emplace_back(prefab.Instantiate(poolParent));
}

}  // namespace Game
