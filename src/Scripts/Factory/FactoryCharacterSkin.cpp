/*
 * Builds the skin lists of the modes from one JSON asset and hands them out by game type. Read
 * gives each skin its id and rejects repeated names, and SkinsOf copies out the list that belongs
 * to a type.
 */
#include "Scripts/Factory/FactoryCharacterSkin.h"

#include <set>

#include "framework/core/ExtensionsList.h"

namespace Game {

FactoryCharacterSkin FactoryCharacterSkin::Read(const JsonAsset& json) {
    // Shared by the six lists, so a name may not return even in another mode's list.
    std::set<std::string> names;
    const auto readList = [&](std::string_view key) {
        SkinList skins;
        for (const JsonAsset& entry : json.List(key)) {
            // The size before the push is the id: the first entry gets 0, the next 1. Reordering
            // the asset therefore changes ids.
            skins.push_back(std::make_shared<SkinConfig>(SkinConfig::Read(entry, static_cast<int>(skins.size()))));
            if (!names.insert(skins.back()->SkinName).second) entry["name"].Fail("another skin has this name");
        }
        return skins;
    };

    FactoryCharacterSkin factory;
    for (const JsonAsset& name : json["characterSkins"].Items()) factory.CharacterSkins.push_back(NamedTemplate(name));
    factory.SkinZaderaConfigs = readList("skinZaderaConfigs");
    factory.SkinFrogConfigs = readList("skinFrogConfigs");
    factory.SkinGoosedConfigs = readList("skinGoosedConfigs");
    factory.SkinDeeerDadiConfigs = readList("skinDeeerDadiConfigs");
    factory.SkinGoosedTowerConfigs = readList("skinGoosedTowerConfigs");
    factory.SkinMonkeyComfigs = readList("skinMonkeyConfigs");
    return factory;
}

const Template& FactoryCharacterSkin::GetRandomCharacterSkin() const {
    return GetRandom(CharacterSkins);
}

// The list is a copy that a caller may filter, as AI::InitSkin does, but the skins in it are
// shared. Types without a case, such as Monkey, get an empty list.
SkinList FactoryCharacterSkin::SkinsOf(MiniGameType type) const {
    switch (type) {
        case MiniGameType::Goosed: return SkinGoosedConfigs;
        case MiniGameType::Zadera: return SkinZaderaConfigs;
        case MiniGameType::FrogJump: return SkinFrogConfigs;
        case MiniGameType::GoosedTower: return SkinGoosedTowerConfigs;
        case MiniGameType::Deer: return SkinDeeerDadiConfigs;
        default: return {};
    }
}

}  // namespace Game
