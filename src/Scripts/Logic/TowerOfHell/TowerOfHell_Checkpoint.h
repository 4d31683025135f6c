#pragma once

#include "Scripts/Logic/BGM/PlaySound.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "engine/scene/Template.h"

namespace Game {

/// A floor that stores the player's progress when touched.
class TowerOfHell_Checkpoint final : public Component, public ICharacterCollidable {
public:
    void SetIndex(int index) { _index = index; }
    void OnCollisionEnterCallback(Character& character) override;

    // Both optional.
    Template _vfx;
    SoundRef _sfx;

private:
    int _index = 0;
};

}  // namespace Game
