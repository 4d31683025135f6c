#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

/// What the checkpoints of all modes have: a number, and a celebration.
class CheckpointBase : public Component, public ICharacterCollidable {
public:
    void SetIndex(int number) { index = number; }
    void PlayFX() const;

    // Both optional.
    Template _vfx;
    std::shared_ptr<AudioConfig> _sfx;
    int index = 0;
};

}  // namespace Game
