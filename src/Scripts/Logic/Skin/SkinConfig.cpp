/*
 * Builds a skin from its JSON entry and keeps its unlock flag in the preferences under its name.
 */
#include "Scripts/Logic/Skin/SkinConfig.h"

#include "Scripts/Factory/Factory.h"
#include "Scripts/Logic/Character/CharacterSkin.h"
#include "engine/render/Material.h"
#include "engine/render/Thumbnail.h"
#include "engine/storage/Prefs.h"
#include "framework/core/ExtensionsList.h"

namespace Game {

SkinConfig SkinConfig::Read(const JsonAsset& json, int id) {
    SkinConfig skin{.SkinName = json.Get<std::string>("name"),
                    .Material = NamedResource<engine::Material>(json["material"]),
                    .idModel = json.Get("idModel", -1),
                    .IdSkin = id,
                    .IsGetSkin = json.Get("isGetSkin", true)};
    if (json.Has("matFur")) skin.MatFur = NamedResource<engine::Material>(json["matFur"]);

    // `look` is a copy taken here, so each field that `ChangeSkin` needs must be filled above. Its
    // own `ThumbNail` stays empty, as the thumbnail is made from it.
    const auto dress = [model = NamedTemplate(json["model"]), look = std::make_shared<SkinConfig>(skin)](
                           SceneObject& root) { model.Instantiate(root).Get<CharacterSkin>()->ChangeSkin(look); };
    skin.ThumbNail = MakeThumbnail(Template(skin.SkinName, dress));
    return skin;
}

bool SkinConfig::HasUnlockFlag() const {
    return Prefs::GetInt(SkinName) != 0;
}

void SkinConfig::UnLocked() const {
    Prefs::SetInt(SkinName, 1);
}

SkinRef SkinAt(const SkinList& skins, int id) {
    // In a list of five, id 3 gives the fourth skin, while 7 or -1 gives the first.
    return GetSafe(skins, IsOutOfBounds(skins, id) ? 0 : id);
}

}  // namespace Game
