/*
 * Turns game events into analytics calls. The public functions choose an event name and a game
 * type, and two helpers send them with an index under fixed keys, so that events of the same kind
 * carry the same parameters whatever the mode. Starting a mini-game is logged directly.
 */
#include "Scripts/Log/LogHelper.h"

#include "Scripts/Logic/MiniGame/MiniGameConfig.h"
#include "ZorvikSdk/ZorvikSdk.h"

namespace Game::LogHelper {
namespace {

using Zorvik::ZorvikSdk::LogEvent;

// The list alternates key and value, so each pair must stay together. The index is sent as given;
// a caller that wants to count from 1 adds the 1 itself.
void LogCheckpoint(std::string_view eventName, int index, MiniGameType type) {
    LogEvent(eventName, {"checkpoint_index", index, "minigame_title", ToString(type)});
}

void LogSkin(std::string_view eventName, int skinId, MiniGameType type) {
    LogEvent(eventName, {"skin_index", skinId, "minigame_title", ToString(type)});
}

}  // namespace

void EnterMiniGame(const MiniGameConfig& config) {
    // Sends the title from the config, whereas the other events put the name of the type under the
    // same key.
    LogEvent("start_minigame", {"minigame_title", config.Title});
}

void Zadera_Checkpoint(int index) {
    LogCheckpoint("Zadera_checkpoint", index, MiniGameType::Zadera);
}

void FrogJump_Checkpoint(int index) {
    LogCheckpoint("FrogJump_checkpoint", index, MiniGameType::FrogJump);
}

void Goosed_Checkpoint(int index) {
    LogCheckpoint("Goosed_checkpoint", index, MiniGameType::Goosed);
}

void DeerDadi_Checkpoint(int index) {
    LogCheckpoint("DeerDadi_checkpoint", index, MiniGameType::Deer);
}

void Goosed_Object_Checkpoint(int index) {
    LogCheckpoint("GooseTower_Object_checkpoint", index, MiniGameType::GoosedTower);
}

void GoosedTower_Checkpoint(int index) {
    // Index 0, the first checkpoint, is sent as 1, while Zadera_Checkpoint sends 0 for its first.
    LogCheckpoint("GoosedTower_checkpoint", index + 1, MiniGameType::GoosedTower);
}

void Monkey_Checkpoint(int index) {
    LogCheckpoint("Monkey_checkpoint", index + 1, MiniGameType::Monkey);
}

void Zadera_Skin_Unlock(int skinId) {
    LogSkin("Zadera_Skin_Unlock", skinId, MiniGameType::Zadera);
}

void Goosed_Skin_Unlock(int skinId) {
    LogSkin("Goosed_Skin_Unlock", skinId, MiniGameType::Goosed);
}

void GoosedTower_Skin_Unlock(int skinId) {
    LogSkin("GoosedTower_Skin_Unlock", skinId, MiniGameType::GoosedTower);
}

void FrogJump_Skin_Unlock(int skinId) {
    LogSkin("FrogJump_Skin_Unlock", skinId, MiniGameType::FrogJump);
}

void Deer_Skin_Unlock(int skinId) {
    LogSkin("Deer_Skin_Unlock", skinId, MiniGameType::Deer);
}

}  // namespace Game::LogHelper
