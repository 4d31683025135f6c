#pragma once

#include <memory>
#include <vector>

#include "Scripts/Game.h"
#include "Scripts/Logic/SceneSingleton.h"
#include "engine/scene/Template.h"

namespace engine {
struct Material;
}

namespace Game {

class TowerOfHell_Checkpoint;

/// Lists and numbers the tower's checkpoints.
class TowerOfHell_Floor_Manager final : public SceneSingleton<TowerOfHell_Floor_Manager> {
public:
    struct Turn {
        int index = 0;
        float angle = 0;
    };

    /// Of the checkpoint with that index, or the nearest that there is.
    [[nodiscard]] Transform& PlaceOf(int index) const;

    /// In climbing order.
    std::vector<Ref<TowerOfHell_Checkpoint>> checkpoints;

    // A record of how the tower was put together, which play does not depend on.
    std::vector<Template> _floorPrefabs;
    std::vector<Turn> _turn;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<int> _indexTowers;

private:
    void OnStart() override;
};

}  // namespace Game
