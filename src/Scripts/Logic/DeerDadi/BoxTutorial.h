#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"

namespace Game {

/// Stops the player who first enters its trigger, and shows how to swap bodies.
class BoxTutorial final : public Component, public ICharacterCollidable {
public:
    void OnTriggerEnterCallback(Character& character) override;

    bool isStartCheck = false;
};

}  // namespace Game
