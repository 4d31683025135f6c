#pragma once

#include "Scripts/Logic/UI/Popup/BasePopup.h"

namespace Game {

/// Offers the next checkpoint for an advert. It stays open unless the reward is earned.
class PopupSkipStage final : public BasePopup {
public:
    Ref<Button> btnSkip;
    Ref<Button> btnNoThanks;

private:
    void OnCreate() override;
    void OnSkipClick();
};

}  // namespace Game
