/*
 * Fills a skin entry or another skin view with name and thumbnail, and hides the lock once the
 * entry's skin is unlocked.
 */
#include "Scripts/Logic/Skin/SkinElement.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game {

void ShowSkin(const SkinRef& skin, Label& name, Image& picture) {
    name.text = skin ? skin->SkinName : "";
    picture.sprite = skin ? skin->ThumbNail : nullptr;
    if (picture.sprite) picture.rect.SetSize(picture.sprite->rect.Size());
}

void SkinElement::SetUp(SkinRef skin) {
    skinConfig = std::move(skin);
    // Reads the field, since `skin` was moved from above.
    ShowSkin(skinConfig, *skinName, *skinImg);
    SetUpOpen();
}

void SkinElement::UnlockSkin() const {
    skinConfig->UnLocked();
    lockObj->SetActive(false);
}

}  // namespace Game
