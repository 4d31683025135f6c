#pragma once

#include "Scripts/Factory/FactoryFishLevelData.h"
#include "engine/physics/Collider.h"

namespace Game {

class FishCharacter;

/// The root of a skin template. A fish's level is the `index` of the skin it wears.
class FishCharacterSkin final : public Component {
public:
    static constexpr int kLastIndex = 23;

    int index = 1;
    /// Its `expGet` is what the player earns by eating a fish in this skin.
    LevelData levelData;
    Ref<CapsuleCollider> capsule;
};

/// Dresses a fish in the skin of a level.
class FishRenderer final : public Component {
public:
    /// A level beyond the last skin wears the last. An eaten fish stays hidden.
    void LoadSkin(int level);
    [[nodiscard]] Ref<FishCharacter> character() const;

    /// What the skin is put under.
    Ref<Transform> _model;
    Ref<FishCharacterSkin> CharacterSkin;
    Event<FishCharacterSkin&> eventSkinLoaded;
};

}  // namespace Game
