#pragma once

#include "Scripts/Logic/Character/ICharacterCollidable.h"
#include "Scripts/Logic/Skin/SkinConfig.h"

namespace Game {

class CharacterSkin;

/// A model on the course that wears a skin not yet unlocked, and offers it while the player stands by.
class ItemSkin final : public Component, public ICharacterCollidable {
public:
    void OnTriggerEnterCallback(Character& character) override;
    void OnTriggerExitCallback(Character& character) override;

    SkinRef _skinConfig;
    /// Spider, goose, frog and deer, switched off; the mode's is shown.
    std::vector<Ref<CharacterSkin>> listModel;

private:
    void OnStart() override;
};

}  // namespace Game
