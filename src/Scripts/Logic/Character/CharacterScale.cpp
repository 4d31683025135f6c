/*
 * Remembers the capsule's size and the controller's speeds at the start, and works out each new
 * scale from those values. As nothing is computed from the current size, calls don't build on one
 * another: `SetScale(2)` twice gives double the size, not four times. `SetScale` relies on
 * `OnStart` having filled `_character` and `_origin`.
 */
#include "Scripts/Logic/Character/CharacterScale.h"

#include "Scripts/Logic/Character/Character.h"
#include "Scripts/Logic/Character/CharacterKC.h"
#include "engine/physics/Physics.h"

namespace Game {

void CharacterScale::OnStart() {
    _character = object.Get<Character>();
    const CapsuleCollider& capsule = _character->motor->Capsule();
    const CharacterKC& controller = *_character->controller;
    _origin = {capsule.radius,
               capsule.height,
               capsule.center.y,
               controller.stableMoveSpeedMax,
               controller.airMoveSpeedMax,
               controller.jumpUpSpeed,
               controller.gravity};
}

void CharacterScale::SetScale(float scale) {
    const float height = _origin.capsuleHeight * scale;
    // Only growth needs headroom; shrinking skips the ray. With a height of 2, going from 1 to 1.5
    // looks 3 units up. A hit returns before any change, so no event is raised either.
    if (scale > _scaleCurrent && Physics::Raycast(transform.Position(), kUp, height, Layer::Ground)) return;
    _character->motor->SetCapsuleDimensions(_origin.capsuleRadius * scale, height, _origin.capsuleYOffset * scale);

    CharacterKC& controller = *_character->controller;
    controller.jumpUpSpeed = _origin.jumpUpSpeed;
    controller.stableMoveSpeedMax = _origin.stableMoveSpeedMax;
    controller.airMoveSpeedMax = _origin.airMoveSpeedMax;
    controller.gravity = _origin.gravity;
    _scaleCurrent = scale;
    eventScaleChanged.Raise(scale);
}

}  // namespace Game
