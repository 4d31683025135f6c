/*
 * Fits the shared course classes to the frog course: the companion is built on this course's own
 * stored checkpoint index, a death is handled by who died, and checkpoints are logged through the
 * frog course's own call.
 */
#include "Scripts/Logic/FrogJump/Character_FrogJump.h"

#include "Scripts/Data/DataManager.h"
#include "Scripts/Log/LogHelper.h"
#include "Scripts/Logic/AI/AIWaypoint.h"
#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Player/Player.h"
#include "Scripts/Logic/Player/PlayerGUI.h"

namespace Game {

Character_FrogJump::Character_FrogJump() : CourseCompanion(DataManager::currentIndexCheckpointFrogJump) {}

void Character_FrogJump::Revive(const AIWaypoint& waypoint) {
    ReviveAbove(waypoint.transform);
}

void Character_FrogJump::OnDied() {
    character()->isPlayer ? Player::Gui()->OpenPopupGoback() : ReviveLater();
}

void FrogJump_Player::LogCheckpoint(int index) {
    LogHelper::FrogJump_Checkpoint(index);
}

}  // namespace Game
