#pragma once

namespace Game {

struct MiniGameConfig;

/// The game's analytics events, and its only way to the SDK's event log.
namespace LogHelper {

void EnterMiniGame(const MiniGameConfig& config);

// Each takes the index of the checkpoint just stored.
void Zadera_Checkpoint(int index);
void FrogJump_Checkpoint(int index);
void Goosed_Checkpoint(int index);
void DeerDadi_Checkpoint(int index);
void Goosed_Object_Checkpoint(int index);
// These two report it counted from 1.
void GoosedTower_Checkpoint(int index);
void Monkey_Checkpoint(int index);

void Zadera_Skin_Unlock(int skinId);
void Goosed_Skin_Unlock(int skinId);
void GoosedTower_Skin_Unlock(int skinId);
void FrogJump_Skin_Unlock(int skinId);
void Deer_Skin_Unlock(int skinId);

}  // namespace LogHelper
}  // namespace Game
