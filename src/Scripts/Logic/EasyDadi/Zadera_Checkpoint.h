#pragma once

#include "Scripts/Game.h"
#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

/// A course checkpoint. Posts `Event_Zadera_Checkpoint` for every character that enters its trigger.
class Zadera_Checkpoint final : public Component, public ICharacterCollidable {
public:
    /// Characters are put down up to this far from the middle along both of its horizontal axes.
    static constexpr float kHalfSide = 2.4f;

    /// Numbers it and switches its trigger on.
    void Construct(int number);
    [[nodiscard]] Vec3 GetRandomPosition() const;
    void PlayFX() const;

    void OnTriggerEnterCallback(Character& character) override;

    Ref<SceneObject> _objTrigger;
    Template _vfx;
    std::shared_ptr<AudioConfig> _sfx;
    int index = 0;
};

}  // namespace Game
