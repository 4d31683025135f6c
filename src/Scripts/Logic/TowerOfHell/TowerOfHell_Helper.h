#pragma once

#include "Scripts/Game.h"

namespace Game::TowerOfHell_Helper {

/// The share of the checkpoints that the older tower flow has reached; 0 when it has none.
float GetProgress();

/// Whether a position given for a revival stands for the tower's start.
inline bool MeansStart(Vec3 position) {
    constexpr float kSquaredTolerance = 1e-10f;
    return Dot(position, position) < kSquaredTolerance;
}

/// The tower stands at height 0.
inline bool IsBelowTower(Vec3 position) {
    constexpr float kLowest = -0.3f;
    return position.y <= kLowest;
}

}  // namespace Game::TowerOfHell_Helper
