#pragma once

#include "Scripts/Game.h"
#include "engine/scene/Template.h"

namespace engine {
struct Material;
}  // namespace engine

namespace Game {

/// Marks the collider on its object, which is on the ladder layer, as climbable. The origin is the foot of the climb
/// and the forward axis points away from the climber.
class Ladder final : public Component {
public:
    /// Above the origin, in local units.
    float height = 0;

    // What the ladder was built from.
    Ref<Transform> _modelTransform;
    std::shared_ptr<Material> _modelMaterial;
    float _modelHeight = 0;
    Template _modelPrefab;
};

}  // namespace Game
