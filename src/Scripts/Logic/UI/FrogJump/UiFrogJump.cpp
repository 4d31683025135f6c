/*
 * Sends the player back to the frog course's first checkpoint by a revival.
 */
#include "Scripts/Logic/UI/FrogJump/UiFrogJump.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"
#include "Scripts/Logic/Player/Player.h"

namespace Game {

void UiFrogJump::ReturnToStart() {
    // Needs at least one registered checkpoint, as `front` has no meaning on an empty list.
    const Transform& start = EasyDadi_StageManager::checkpoints().front()->transform;
    Player::Instance()->character->Revive(start.Position(), start.Rotation());
}

}  // namespace Game
