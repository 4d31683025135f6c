#pragma once

#include "Scripts/Logic/Skin/SkinElement.h"
#include "Scripts/Logic/UI/Popup/BasePopup.h"
#include "Scripts/Logic/UI/Popup/LateButton.h"

namespace Game {

/// Offers one skin for an advert. Its close button fades in after a moment.
class PopupSkinItem final : public BasePopup {
public:
    /// Opens it, also while it is closing.
    void SetUp(SkinRef skin);
    void Show() override;

    Ref<Button> btnFree;
    Ref<Image> imgMain;
    Ref<Label> skinName;
    SkinRef skinConfig;

private:
    void OnCreate() override;
    void OnFreeClick();

    LateButton _close;
};

}  // namespace Game
