#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "engine/physics/Collider.h"

namespace Game {

/// The goal of the frog course: the ending begins when the player's body enters her trigger.
class Princess_Character final : public Component, public ICharacterCollidable {
public:
    void OnTriggerEnterCallback(Character& character) override;

    Ref<Collider> _collider;
    /// Her call for help.
    Ref<SceneObject> helpmeGO;
};

}  // namespace Game
