#pragma once

#include "Scripts/Data/StoredValue.h"

/// The player's progress in the fish mode.
namespace Game::DataFish {

/// 1 is the first row of the level table.
extern const StoredInt currenLevel;
/// Gathered towards the next level. Writing it refreshes the fish mode.
extern const StoredInt currenExp;

}  // namespace Game::DataFish
