#pragma once

#include "Scripts/Data/StoredValue.h"

/// Progress and settings that outlive a run.
namespace Game::DataManager {

extern const StoredInt currentLevel;

/// What a course's checkpoint index holds before its first checkpoint is reached.
inline constexpr int kNotStarted = -1;
/// Stores a checkpoint index when it lies beyond the stored one; says whether it did. Progress only ever rises this
/// way: what lowers it is a choice of the player's, to start over or go back.
bool StoreReached(const StoredInt& progress, int index);

// The highest checkpoint reached in each mode, -1 before the first. Writing one refreshes its mode's progress screen
// (except in the tower) and may ask for a rating (except in the monkey course).
extern const StoredInt currentIndexCheckpointZadera;
extern const StoredInt currentIndexCheckpointFrogJump;
extern const StoredInt currentIndexCheckPointGoosed;
extern const StoredInt currentIndexCheckpointGoosedTower;
extern const StoredInt currentIndexCheckpointDeerDadi;
extern const StoredInt currentIndexCheckpointMonkey;
/// The goose course's object checkpoints; writing it only stores.
extern const StoredInt curentIndexChecpointObjectGoosed;

extern const StoredInt rewardEnabled;
extern const StoredInt interEnabled;
extern const StoredInt bannerEnabled;

extern const StoredFloat soundVolume;
extern const StoredFloat musicVolume;
extern const StoredInt vibrationVolume;

// 1 once the mode's first-start tutorial has been shown.
extern const StoredInt startGameFrogJump;
extern const StoredInt startGameZadera;

}  // namespace Game::DataManager
