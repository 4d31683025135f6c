#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"

namespace Game {

/// Explains a mode on its first start.
class PopupTutorial final : public BasePopup {
public:
    Ref<Button> btnStart;

private:
    void OnCreate() override;
};

}  // namespace Game
