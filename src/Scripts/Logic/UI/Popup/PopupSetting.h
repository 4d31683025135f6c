#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"

namespace Game {

/// Holds the settings' switches, and the way home.
class PopupSetting final : public BasePopup {
public:
    /// The first time, it also asks for a rating.
    static void GoHome();

    Ref<Button> btnHome;

private:
    void OnCreate() override;
};

}  // namespace Game
