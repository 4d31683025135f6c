#include "Scripts/Logic/Platform/PlatformTrap.h"

#include "Scripts/Logic/Character/Character.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

namespace Game {

void PlatformTrap::OnCollisionExitCallback(Character& character) {
    // A skipped stage takes the player off the trap, which must not kill it at the next checkpoint.
    if (!character.WasJustRevived()) Spring(character);
}

void PlatformTrap::Spring(Character& character) {
    if (_animator) _animator->Play(kSprungState);
    AfterRealTime(character, kKillDelay, [&character] { character.Kill(); });
}

}  // namespace Game
