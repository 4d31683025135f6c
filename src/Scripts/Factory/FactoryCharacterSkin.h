#pragma once

#include "Scripts/Factory/Factory.h"
#include "Scripts/Logic/MiniGame/MiniGameType.h"
#include "Scripts/Logic/Skin/SkinConfig.h"

namespace Game {

/// The models that bots are drawn from, and every mode's skins. A skin's id is its position; 0 is the default.
struct FactoryCharacterSkin : Factory<FactoryCharacterSkin> {
    static constexpr std::string_view kLookupName = "FactoryCharacterSkin";
    static FactoryCharacterSkin Read(const JsonAsset& json);

    /// Throws when there are no models.
    [[nodiscard]] const Template& GetRandomCharacterSkin() const;
    /// Empty for the modes in which no skin can be chosen.
    [[nodiscard]] SkinList SkinsOf(MiniGameType type) const;

    /// Each has a `CharacterSkin` on its root.
    std::vector<Template> CharacterSkins;
    SkinList SkinZaderaConfigs;
    SkinList SkinFrogConfigs;
    SkinList SkinGoosedConfigs;
    SkinList SkinDeeerDadiConfigs;
    SkinList SkinGoosedTowerConfigs;
    SkinList SkinMonkeyComfigs;
};

}  // namespace Game
