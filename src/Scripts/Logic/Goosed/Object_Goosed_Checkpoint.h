#pragma once

#include "Scripts/Logic/EasyDadi/EasyDadi_StageManager.h"

namespace Game {

/// A solid landmark between the checkpoints. The highest that the player has touched is stored and logged; nobody is
/// ever revived at one.
class Object_Goosed_Checkpoint final : public Component, public ICharacterCollidable, public IObjectCheckpoint {
public:
    void SetIndexObject(int index) override { indexObject = index; }
    void OnCollisionEnterCallback(Character& character) override;

    int indexObject = 0;
};

}  // namespace Game
