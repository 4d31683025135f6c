/*
 * Passes the throw on to the character's controller, with the pad's position as its middle and
 * zero when no fixed direction is wanted.
 */
#include "Scripts/Logic/Platform/PlatformBounce.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"

namespace Game {

void PlatformBounce::OnCollisionEnterCallback(Character& character) {
    const Vec3 direction = usePlatformForward ? transform.Forward() : kZero;
    character.controller->JumpBounce(transform.Position(), horizontalForce, upwardForce, direction);
}

}  // namespace Game
