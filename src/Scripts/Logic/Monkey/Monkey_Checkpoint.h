#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

/// Every touch by the player sets its room's mood and neighbourhood; the first stores the progress. It faces back
/// along the course.
class Monkey_Checkpoint final : public Component, public ICharacterCollidable {
public:
    void SetIndex(int number) { index = number; }

    void OnCollisionEnterCallback(Character& character) override { OnTriggerEnterCallback(character); }
    void OnTriggerEnterCallback(Character& character) override;

    Template _vfx;
    std::shared_ptr<AudioConfig> _sfx;
    int index = 0;

private:
    void SetMood() const;
    void StoreProgress() const;
};

}  // namespace Game
