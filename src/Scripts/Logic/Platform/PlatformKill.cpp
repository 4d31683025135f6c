/*
 * Solid contact and trigger contact both end in the character's `Kill`.
 */
#include "Scripts/Logic/Platform/PlatformKill.h"

#include "Scripts/Logic/Character/Character.h"

namespace Game {

void PlatformKill::OnCollisionEnterCallback(Character& character) {
    character.Kill();
}

void PlatformKill::OnTriggerEnterCallback(Character& character) {
    character.Kill();
}

}  // namespace Game
