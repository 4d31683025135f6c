#pragma once

#include "Scripts/Factory/Factory.h"

namespace Game {

/// The skin template of every fish level. A template's index, the level it stands for, is its position plus 1.
struct FactoryFishCharacterSkin : Factory<FactoryFishCharacterSkin> {
    static constexpr std::string_view kLookupName = "FactoryFishCharacterSkin";
    static FactoryFishCharacterSkin Read(const JsonAsset& json) {
        FactoryFishCharacterSkin factory;
        for (const JsonAsset& name : json["fishCharacterSkins"].Items()) {
            factory.fishCharacterSkins.push_back(NamedTemplate(name));
        }
        return factory;
    }

    /// Empty for an index that no template has.
    [[nodiscard]] Template GetCharacterSkin(int index) const {
        return index >= 1 && index <= std::ssize(fishCharacterSkins) ? fishCharacterSkins[index - 1] : Template();
    }

    std::vector<Template> fishCharacterSkins;
};

}  // namespace Game
