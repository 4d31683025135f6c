#pragma once

#include "Scripts/Logic/Skin/SkinConfig.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Game {

/// Shows the skin's name, and its thumbnail at the picture's own size; none clears both.
void ShowSkin(const SkinRef& skin, Label& name, Image& picture);

/// One entry of the skin popup.
class SkinElement final : public Component {
public:
    void SetUp(SkinRef skin);
    /// Brings the lock marker up to date.
    void SetUpOpen() const { lockObj->SetActive(skinConfig->IsLocked()); }
    void UnlockSkin() const;
    void OnSelectSkinEle() const { activeObj->SetActive(true); }

    Ref<Label> skinName;
    Ref<Button> btnSelect;
    Ref<Image> skinImg;
    Ref<SceneObject> lockObj;
    /// The selection marker.
    Ref<SceneObject> activeObj;
    SkinRef skinConfig;
};

}  // namespace Game
