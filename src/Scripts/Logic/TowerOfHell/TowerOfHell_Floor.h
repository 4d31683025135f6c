#pragma once

#include "Scripts/Game.h"

namespace Game {

/// A floor's outer wall. Its children are the styles that it can have, each with a `MeshRenderer`.
class TowerOfHell_Wall final : public Component {
public:
    /// Shows the style of that tower, or the last that there is, and makes every style that tall. Towers 0 and 1 share
    /// the first.
    void SetHeight(float height, int indexTower);
};

/// One storey of the tower.
class TowerOfHell_Floor final : public Component {
public:
    Ref<TowerOfHell_Wall> wall;
    float height = 0;
};

}  // namespace Game
