/*
 * Starts the ending and silences the call for help when the player's body arrives; other
 * characters have no effect.
 */
#include "Scripts/Logic/FrogJump/Princess_Character.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/FrogJump/FrogJumpManager.h"

namespace Game {

void Princess_Character::OnTriggerEnterCallback(Character& character) {
    if (!character.isPlayer) return;
    FrogJumpManager::Instance()->EndingFrogJump();
    helpmeGO->SetActive(false);
}

}  // namespace Game
