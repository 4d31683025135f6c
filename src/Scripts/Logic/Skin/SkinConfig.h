#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Game.h"

namespace engine {
class JsonAsset;
struct Material;
struct Sprite;
}  // namespace engine

namespace Game {

/// One look of a mode's character.
struct SkinConfig {
    /// `id` is the entry's position in its list.
    static SkinConfig Read(const JsonAsset& json, int id);

    /// Every skin but the first of its list, until it is unlocked.
    [[nodiscard]] bool IsLocked() const { return IdSkin != 0 && !HasUnlockFlag(); }
    [[nodiscard]] bool HasUnlockFlag() const;
    void UnLocked() const;

    std::shared_ptr<const Sprite> ThumbNail;
    /// Also the preference key of the unlock flag, so unique across the modes.
    std::string SkinName;
    std::shared_ptr<engine::Material> Material;
    /// Which of the model's variants is shown; -1 for none.
    int idModel = -1;
    int IdSkin = 0;
    /// Bots may wear it.
    bool IsGetSkin = true;
    std::shared_ptr<engine::Material> MatFur;
};

using SkinRef = std::shared_ptr<const SkinConfig>;
using SkinList = std::vector<SkinRef>;

/// The skin with a stored id: the default skin for an id outside the list, none for an empty list.
SkinRef SkinAt(const SkinList& skins, int id);

}  // namespace Game
