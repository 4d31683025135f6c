/*
 * Starts the player's swing from the anchor. Setting isBeingUsed turns later entries away, so one
 * hold cannot start a second swing.
 */
#include "Scripts/Logic/Ladder/Rope.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"

namespace Game {

void Rope::OnTriggerEnterCallback(Character& character) {
    if (!character.isPlayer || isBeingUsed || character.state == Character::State::Die) return;
    character.controller->StartSwing(anchorPoint->Position(), this);
    isBeingUsed = true;
}

}  // namespace Game
