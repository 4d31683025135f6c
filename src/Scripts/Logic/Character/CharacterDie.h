#pragma once

#include "Scripts/Game.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioConfig.h"

namespace Game {

class Character;

/// Swaps a dead character's model for an effect, and back on revival. Every field is optional.
class CharacterDie final : public Component {
public:
    std::shared_ptr<AudioConfig> _sfx;
    Template _vfx;
    /// Destroyed on revival.
    Ref<SceneObject> _objRagdoll;
    /// Hidden while dead.
    Ref<SceneObject> _objRoot;

private:
    void OnStart() override;
    void ShowDeath();
    void UndoDeath();
    void ShowModel(bool shown);

    Ref<Character> _character;
    Ref<SceneObject> _objVfx;
};

}  // namespace Game
