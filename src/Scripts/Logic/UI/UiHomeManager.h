#pragma once

#include "Scripts/Logic/UI/Popup/PopupSetting.h"
#include "Scripts/Logic/UI/Popup/PopupUnPack.h"

namespace Game {

/// The home screen's two buttons and their popups.
class UiHomeManager final : public Component {
public:
    Ref<Button> btnSetting;
    Ref<Button> btnPack;
    Ref<PopupSetting> settingPopup;
    Ref<PopupUnPack> popupUnPack;

private:
    void OnCreate() override;
};

}  // namespace Game
