#pragma once

#include <vector>

#include "Scripts/Game.h"
#include "engine/scene/Template.h"

namespace engine {
class LineRenderer;
}

namespace Game {

class AI;

/// The spider course's ropes and webs. One that is switched off is free: the taker switches it on, and off again to
/// give it back.
class PoolZaderaManager final : public Component {
public:
    Ref<LineRenderer> GetRope();
    Ref<SceneObject> GetWeb();

    Ref<SceneObject> poolParent;
    Template ropePrefab;
    Template webPrefab;
    std::vector<Ref<AI>> poolBot;

private:
    SceneObject& Take(std::vector<Ref<SceneObject>>& pool, const Template& prefab) const;

    std::vector<Ref<SceneObject>> poolRope;
    std::vector<Ref<SceneObject>> poolWeb;
};

}  // namespace Game
